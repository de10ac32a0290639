#pragma once

#include <QListWidget>

namespace korvex {

// A pop-up list of the selection dialog: fixed item height, a choice is a click on an item
// or Enter on the current item (arrow keys only move the current item), and it tells when
// it loses the focus to another control of the dialog.
class TKXListBox : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int kItemHeight = 13;

    explicit TKXListBox(QWidget *parent = nullptr);

    int ItemHeight() const { return kItemHeight; }
    QStringList Items() const;
    void SetItems(const QStringList &items);
    // The text of the selected item; empty when none is selected.
    QString SelectedText() const;
    // Makes the item of that text current and selected; none when no item has it.
    void SelectText(const QString &text);

Q_SIGNALS:
    void Chosen();
    void Exited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace korvex
