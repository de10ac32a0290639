#pragma once

#include "korvexrt_export.h"

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QString>

// A control's font as a form file holds it: the face, the size in points, the style and the
// colour of the text.
namespace korvex::platform {

class KORVEXRT_EXPORT TFont
{
    Q_GADGET
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(int Size MEMBER Size)
    Q_PROPERTY(korvex::platform::TFont::TFontStyles Style MEMBER Style)
    Q_PROPERTY(QColor Color MEMBER Color)

public:
    enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    /// The face's family; empty: the one the control would have anyway.
    QString Name;
    /// Points; 0: the size the control would have anyway.
    int Size = 0;
    TFontStyles Style;
    /// The text's colour; invalid: the style's.
    QColor Color;

    /// What font says, with the text colour color.
    static TFont FromQFont(const QFont &font, const QColor &color = {});
    /// base with this font's face, size and style.
    QFont ToQFont(const QFont &base) const;

    friend bool operator==(const TFont &, const TFont &) = default;
};

} // namespace korvex::platform

Q_DECLARE_OPERATORS_FOR_FLAGS(korvex::platform::TFont::TFontStyles)
