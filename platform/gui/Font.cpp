/*
 * Converts between TFont and QFont; the colour travels only into TFont, because a QFont has none.
 */
#include "gui/Font.h"

#include <QFontInfo>

namespace korvex::platform {

TFont TFont::FromQFont(const QFont &font, const QColor &color)
{
    TFont result;
    result.Name = font.family();
    // A font given in pixels has no point size of its own.
    result.Size = font.pointSize() > 0 ? font.pointSize() : qRound(QFontInfo(font).pointSizeF());
    result.Style.setFlag(fsBold, font.bold());
    result.Style.setFlag(fsItalic, font.italic());
    result.Style.setFlag(fsUnderline, font.underline());
    result.Style.setFlag(fsStrikeOut, font.strikeOut());
    result.Color = color;
    return result;
}

QFont TFont::ToQFont(const QFont &base) const
{
    QFont font = base;
    if (!Name.isEmpty())
        font.setFamily(Name);
    if (Size > 0)
        font.setPointSize(Size);
    // Unlike the face and the size, which leave base alone when empty or 0, the style flags always
    // overwrite: a bold base turns plain when Style lacks fsBold.
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    font.setStrikeOut(Style.testFlag(fsStrikeOut));
    return font;
}

} // namespace korvex::platform
