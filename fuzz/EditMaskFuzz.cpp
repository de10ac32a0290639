// Feeds arbitrary masks and values to the edit-mask engine. Input: the mask, a 0x01 byte,
// the value, both UTF-8. Formatting must keep every literal where the mask puts it, give one
// character per position, fill input positions only with characters that fit them, and a
// value read back from placed contents must place to the same contents.

#include "mask/EditMask.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace korvex::platform;

namespace {

void Require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "edit-mask invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\x01');
    const QString mask = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString value = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));

    const qsizetype separator = MaskGetFldSeparator(mask);
    Require(separator == 0 || mask[separator - 1] == MaskFieldSeparator,
            "the separator position names a separator");

    const TEditMask parsed(mask);
    const QString shown = FormatMaskText(mask, value);
    if (parsed.IsEmpty()) {
        Require(shown == value, "a mask without positions leaves the value as it is");
        return 0;
    }
    const QList<TMaskPosition> &positions = parsed.Positions();
    Require(shown.size() == positions.size(), "one character per position");
    for (qsizetype p = 0; p < positions.size(); ++p) {
        const TMaskPosition &position = positions[p];
        if (position.IsLiteral())
            Require(shown[p] == position.Literal, "literals stay in place");
        else
            Require(shown[p] == parsed.Blank() || position.Accept(shown[p]) == shown[p],
                    "an input position holds the blank or a character that fits it");
    }

    for (const auto form : {TEditMask::TValueForm::WithLiterals,
                            TEditMask::TValueForm::WithoutLiterals}) {
        const QString contents = parsed.Place(value, form);
        Require(contents.size() == positions.size(), "placed contents cover every position");
        Require(parsed.Place(parsed.Value(contents)) == contents,
                "the value of placed contents places to the same contents");
    }
    return 0;
}
