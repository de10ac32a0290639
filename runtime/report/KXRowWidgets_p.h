#pragma once

#include "report/KXControl.h"

#include <QLabel>

class QMouseEvent;

namespace korvex {

// A row label that reports a left click, the way the row's words act as links.
class TKXClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace korvex
