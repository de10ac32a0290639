#include "gui/Mirroring.h"

#include <QEvent>
#include <QObject>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace korvex::platform {

namespace {

constexpr char kMirrorWidth[] = "korvexMirrorWidth";

bool RightToLeft(const QWidget *container)
{
    return container && container->layoutDirection() == Qt::RightToLeft;
}

// The width the children of container are mirrored against: the one its keeper saw last,
// as a hidden widget hears of its new size only when it is shown.
int MirrorWidth(const QWidget *container)
{
    const QVariant kept = container->property(kMirrorWidth);
    return kept.isValid() ? kept.toInt() : container->width();
}

// Shifts the children of a right-to-left container by the change of its width.
class TLeadingEdgeKeeper : public QObject
{
public:
    explicit TLeadingEdgeKeeper(QWidget *container)
        : QObject(container)
    {
        container->setProperty(kMirrorWidth, container->width());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        auto *container = static_cast<QWidget *>(watched);
        const int shift = container->width() - MirrorWidth(container);
        container->setProperty(kMirrorWidth, container->width());
        if (!RightToLeft(container) || shift == 0)
            return false;
        for (QObject *child : container->children()) {
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
                widget->move(widget->x() + shift, widget->y());
        }
        return false;
    }
};

} // namespace

QRect VisualGeometry(const QWidget *widget, const QRect &logical)
{
    const QWidget *parent = widget->parentWidget();
    if (!RightToLeft(parent))
        return logical;
    return QStyle::visualRect(Qt::RightToLeft, QRect(0, 0, MirrorWidth(parent), parent->height()),
                              logical);
}

void SetLogicalGeometry(QWidget *widget, const QRect &logical)
{
    widget->setGeometry(VisualGeometry(widget, logical));
}

void MoveLogical(QWidget *widget, int left, int top)
{
    SetLogicalGeometry(widget, QRect(QPoint(left, top), widget->size()));
}

QRect LogicalGeometry(const QWidget *widget)
{
    // Mirroring is its own inverse.
    return VisualGeometry(widget, widget->geometry());
}

void ResizeLogical(QWidget *widget, const QSize &size)
{
    QRect place = LogicalGeometry(widget);
    place.setSize(size);
    SetLogicalGeometry(widget, place);
}

void MirrorDesignedChildren(QWidget *container)
{
    if (!RightToLeft(container))
        return;
    for (QObject *child : container->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            widget->setGeometry(QStyle::visualRect(Qt::RightToLeft, container->rect(),
                                                   widget->geometry()));
    }
    KeepChildrenAtLeadingEdge(container);
}

void KeepChildrenAtLeadingEdge(QWidget *container)
{
    // The width it keeps marks a container that has its keeper.
    if (!RightToLeft(container) || container->property(kMirrorWidth).isValid())
        return;
    container->installEventFilter(new TLeadingEdgeKeeper(container));
}

} // namespace korvex::platform
