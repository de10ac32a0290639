#pragma once

#include "korvexrt_export.h"

#include <QRect>

class QWidget;

// Forms are designed from the left edge. In a right-to-left widget (QT_LAYOUT_DIRECTION,
// -reverse) the same places are taken from the right edge, so that one piece of layout code
// serves both directions; in a left-to-right widget these are plain geometry calls.
namespace korvex::platform {

// The geometry within widget's parent of the place logical, given from the leading edge.
KORVEXRT_EXPORT QRect VisualGeometry(const QWidget *widget, const QRect &logical);
KORVEXRT_EXPORT void SetLogicalGeometry(QWidget *widget, const QRect &logical);
KORVEXRT_EXPORT void MoveLogical(QWidget *widget, int left, int top);
// The place of widget from its parent's leading edge.
KORVEXRT_EXPORT QRect LogicalGeometry(const QWidget *widget);
// Resizes widget within its parent, its leading edge staying where it is.
KORVEXRT_EXPORT void ResizeLogical(QWidget *widget, const QSize &size);

// Mirrors the children of container, placed as designed from the left edge, when container
// lays out right to left; and from then on keeps them at their distance from its right edge
// when its width changes.
KORVEXRT_EXPORT void MirrorDesignedChildren(QWidget *container);
// Keeps the children of a right-to-left container at their distance from its right edge
// when its width changes; the children are placed with the calls above.
KORVEXRT_EXPORT void KeepChildrenAtLeadingEdge(QWidget *container);

} // namespace korvex::platform
