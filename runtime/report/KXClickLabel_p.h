#pragma once

#include <QLabel>

class QMouseEvent;

namespace korvex {

// A label that reports a left click, the way the selection dialog's words act as links, and
// that shows a dotted frame while it has the keyboard focus.
class TKXClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TKXClickLabel(QWidget *parent = nullptr);
    explicit TKXClickLabel(const QString &text, QWidget *parent = nullptr);

    // A word that does something when clicked: someone listens to clicked.
    bool Clickable() const;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace korvex
