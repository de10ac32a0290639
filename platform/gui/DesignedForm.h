#pragma once

#include "korvexrt_export.h"

class QString;
class QWidget;

// Forms are designed at fixed places for their English texts. A translation may need more
// room, and a right-to-left language reads them from the right edge.
namespace korvex::platform {

// Widens every place of form and of its panels by one factor, as far as its longest text
// needs, so that every text fits and controls side by side stay apart; right to left the
// places are mirrored. Controls keep following the form's growth (Anchors.h) from their
// widened places. Run it once the texts are set.
KORVEXRT_EXPORT void FitDesignedForm(QWidget *form);

// The width a label, push button or check box needs for its text; 0 for other controls
// and for labels that wrap their text.
KORVEXRT_EXPORT int TextWidthNeeded(const QWidget *control);

// A caption as the user reads it: accelerator marks gone, "&&" one "&".
KORVEXRT_EXPORT QString ShownCaption(const QString &caption);

} // namespace korvex::platform
