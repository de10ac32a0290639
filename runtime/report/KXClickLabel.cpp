#include "report/KXClickLabel_p.h"

#include <QMouseEvent>

namespace korvex {

void TKXClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace korvex
