#pragma once

#include "korvexrt_export.h"

#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QFrame;
class QPushButton;
class QWidget;

// What the library's small dialogs share in their look.
namespace korvex {

// The dialogs' font: "MS Sans Serif", 11 pixels high (the nearest sans font where it is missing).
KORVEXRT_EXPORT QFont DialogFont();

// A panel at place in parent with a raised inner and a lowered outer bevel.
KORVEXRT_EXPORT QFrame *BevelPanel(QWidget *parent, const QString &name, const QRect &place);

// A push button of the dialog at place in parent.
KORVEXRT_EXPORT QPushButton *DialogButton(QWidget *parent, const QString &name,
                                          const QString &caption, const QRect &place);

// The glyph bitmap name on button. A glyph only decorates its button: one that cannot be
// loaded leaves the button with its caption and goes to the log, not to the user, so that
// the dialog still sets itself up completely.
KORVEXRT_EXPORT void LoadGlyph(QAbstractButton *button, const QString &name);

// The glyphs "KXOK" and "KXABORT" on a dialog's OK and Cancel buttons.
KORVEXRT_EXPORT void LoadOkCancelGlyphs(QPushButton *okButton, QPushButton *cancelButton);

} // namespace korvex
