#pragma once

#include "korvexrt_export.h"

#include <QFlags>
#include <QRect>

class QWidget;

// How the controls of a form follow their parent when it grows: the platform's anchors, and
// shares of the growth for controls that divide the new room between them (two lists side by
// side, each taking half of it).
namespace korvex::platform {

enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

// The share of its parent's growth by which each edge of a control moves: the left and right
// edges by Left and Right times the extra width, the top and bottom edges by Top and Bottom
// times the extra height. Edges move by whole pixels, rounded down, so two edges that share a
// value stay the same distance apart.
struct TGrowth
{
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// The growth of anchors: an edge anchored to its side keeps its distance to that side, so
// akLeft | akTop (the default) stays, akRight alone moves with the right side and
// akLeft | akRight widens. Without akLeft and akRight the control keeps its place in the
// middle; likewise vertically.
KORVEXRT_EXPORT TGrowth AnchorGrowth(TAnchors anchors);

// From now on control follows the growth of its parent beyond the parent's present size,
// starting from control's present place. Set it while both have their designed geometry.
KORVEXRT_EXPORT void SetGrowth(QWidget *control, const TGrowth &growth);
KORVEXRT_EXPORT void SetAnchors(QWidget *control, TAnchors anchors);

// Moves a control that follows growth: place is where it lies at its parent's designed size;
// the control goes where that place is at the parent's present size.
KORVEXRT_EXPORT void SetDesignedPlace(QWidget *control, const QRect &place);

// Every child of container that follows no growth yet keeps its place from the top left
// from now on; container has its designed size. The places are given from the left edge: a
// container that lays out right to left has them from its right edge from now on, mirrored.
KORVEXRT_EXPORT void FollowDesign(QWidget *container);
// A control of a container above keeps the width of its text (a label made as wide as its
// caption) wherever its left edge goes.
KORVEXRT_EXPORT void FitToText(QWidget *control);
// Widens the designed places of the controls of container, and its designed width, by
// factor; the caller gives container the new width.
KORVEXRT_EXPORT void WidenDesign(QWidget *container, double factor);
// Places the controls of container now, as its next resize would.
KORVEXRT_EXPORT void ApplyDesign(QWidget *container);

} // namespace korvex::platform
