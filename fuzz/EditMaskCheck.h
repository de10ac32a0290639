#pragma once

// Arbitrary masks and values for the edit-mask engine. Input: the mask, a 0x01 byte, the
// value, both UTF-8. Formatting must keep every literal where the mask puts it, give one
// character per position, fill input positions only with characters that fit them, and a
// value read back from placed contents must place to the same contents.

#include "FuzzHarness.h"

#include "mask/EditMask.h"

namespace korvex::fuzz {

inline Verdict CheckEditMask(const QByteArray &input)
{
    using namespace korvex::platform;
    const qsizetype split = input.indexOf('\x01');
    const QString mask = QString::fromUtf8(split < 0 ? input : input.left(split));
    const QString value = split < 0 ? QString() : QString::fromUtf8(input.mid(split + 1));
    const auto broken = [&](const char *what) -> Verdict {
        return std::string(what) + " (mask " + Text(mask) + ", value " + Text(value) + ")";
    };

    const qsizetype separator = MaskGetFldSeparator(mask);
    if (separator != 0 && mask[separator - 1] != MaskFieldSeparator)
        return broken("the separator position names a separator");

    const TEditMask parsed(mask);
    const QString shown = FormatMaskText(mask, value);
    if (parsed.IsEmpty()) {
        if (shown != value)
            return broken("a mask without positions leaves the value as it is");
        return {};
    }
    const QList<TMaskPosition> &positions = parsed.Positions();
    if (shown.size() != positions.size())
        return broken("one character per position");
    for (qsizetype p = 0; p < positions.size(); ++p) {
        const TMaskPosition &position = positions[p];
        if (position.IsLiteral() && shown[p] != position.Literal)
            return broken("literals stay in place");
        if (!position.IsLiteral() && shown[p] != parsed.Blank()
            && position.Accept(shown[p]) != shown[p])
            return broken("an input position holds the blank or a character that fits it");
    }

    for (const auto form : {TEditMask::TValueForm::WithLiterals,
                            TEditMask::TValueForm::WithoutLiterals}) {
        const QString contents = parsed.Place(value, form);
        if (contents.size() != positions.size())
            return broken("placed contents cover every position");
        if (parsed.Place(parsed.Value(contents)) != contents)
            return broken("the value of placed contents places to the same contents");
    }
    return {};
}

} // namespace korvex::fuzz
