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

// Makes LoadBitmap read from folder (ending in '/') instead of korvexrt's resources, or from
// the resources again for an empty folder; returns the folder used before. For a test that
// needs a bitmap which cannot be loaded.
KORVEXRT_EXPORT QString SetBitmapFolder(const QString &folder);

// An icon from a glyph bitmap of `numGlyphs` images (1 to 4): normal, disabled, clicked
// (shown while active) and down (the checked state). A null bitmap gives a null icon.
KORVEXRT_EXPORT QIcon GlyphIcon(const QPixmap &bitmap, int numGlyphs = 2);

// Shows the two-image glyph bitmap `name` on the button, at the size of one image.
KORVEXRT_EXPORT void SetGlyph(QAbstractButton *button, const QString &name);

} // namespace korvex::platform
