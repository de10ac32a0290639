#pragma once

#include "korvexrt_export.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

class QAbstractButton;

// The bitmap resources of korvexrt and the glyphs of its buttons. A glyph bitmap holds its
// images side by side, all of the same size: the normal image first, then the greyed one.
namespace korvex::platform {

// The bitmap resource `name` ("KXOK", "KXUP", ...). Raises EInvalidOperation naming the
// resource when there is none of that name; needs a QGuiApplication.
KORVEXRT_EXPORT QPixmap LoadBitmap(const QString &name);

// An icon from a glyph bitmap of `numGlyphs` images (1 to 4): normal, disabled, clicked
// (shown while active) and down (the checked state). A null bitmap gives a null icon.
KORVEXRT_EXPORT QIcon GlyphIcon(const QPixmap &bitmap, int numGlyphs = 2);

// Shows the two-image glyph bitmap `name` on the button, at the size of one image; the
// bitmap comes from the button's services (TServices::Bitmap).
KORVEXRT_EXPORT void SetGlyph(QAbstractButton *button, const QString &name);

} // namespace korvex::platform
