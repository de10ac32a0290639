/*
 * Builds the parts the dialogs share: a font, etched panels, push buttons and their glyphs. The
 * panel and the button are created as children of parent, which deletes them, and get a fixed
 * place; the glyph functions work on buttons that already exist.
 */
#include "dialog/DialogLook_p.h"

#include "gui/Bitmaps.h"
#include "rtl/Exception.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPushButton>

namespace korvex {

QFont DialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Sized in pixels rather than points, so the text keeps its height beside the pixel geometry
    // whatever the screen's logical DPI is.
    font.setPixelSize(11);
    return font;
}

QFrame *BevelPanel(QWidget *parent, const QString &name, const QRect &place)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    // Lowered outside, raised inside: an etched groove.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    return panel;
}

QPushButton *DialogButton(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

void LoadGlyph(QAbstractButton *button, const QString &name)
{
    try {
        platform::SetGlyph(button, name);
    } catch (const platform::Exception &e) {
        // The button may be null here; the message then carries an empty name.
        qWarning("%s: the button '%s' is shown without its glyph", qPrintable(e.Message()),
                 button ? qPrintable(button->objectName()) : "");
    }
}

void LoadOkCancelGlyphs(QPushButton *okButton, QPushButton *cancelButton)
{
    LoadGlyph(okButton, QStringLiteral("KXOK"));
    LoadGlyph(cancelButton, QStringLiteral("KXABORT"));
}

} // namespace korvex
