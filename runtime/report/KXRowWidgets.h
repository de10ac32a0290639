#pragma once

#include "korvexrt_export.h"

namespace korvex {

// Makes shown report rows Qt widgets (a push button or a clickable label per control).
// Every row host of the widget library calls it; it may be called any number of times.
KORVEXRT_EXPORT void InstallRowWidgets();

// A dynamic property (QColor) of a row container: the labels that carry their own font there,
// the row's clickable words, show in that colour.
inline constexpr char kRowLinkColorProperty[] = "korvexLinkColor";

} // namespace korvex
