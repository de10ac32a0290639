#include "report/KXClickLabel_p.h"

#include "report/KXRowAccessible_p.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace korvex {

TKXClickLabel::TKXClickLabel(QWidget *parent)
    : TKXClickLabel(QString(), parent)
{
}

TKXClickLabel::TKXClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // Before the first text tells the readers of it, when Qt makes the label's interface.
    InstallRowAccessibility();
}

bool TKXClickLabel::Clickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TKXClickLabel::clicked));
}

void TKXClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace korvex

namespace korvex {

void TKXClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Within the label's own size, so that the words keep their places.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace korvex
