#pragma once

#include "korvexcore_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <utility>

// Single-byte code pages for the 8-bit text files of the system.
namespace korvex::platform {

class KORVEXCORE_EXPORT TCodePage
{
public:
    // Windows-1252, the default for report and report types files. Its five unassigned
    // bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value,
    // so every byte round-trips.
    static const TCodePage &Windows1252();
    // ISO 8859-1: byte n is U+00nn.
    static const TCodePage &Latin1();
    // ISO 8859-15: ISO 8859-1 with the euro sign at 0xA4 and seven other letters and signs
    // in place of rarely used ones.
    static const TCodePage &Latin9();

    // The code page of the report and report types files: Windows-1252 unless the
    // application chose another. The page must live as long as it is in use.
    static const TCodePage &Default();
    static void SetDefault(const TCodePage &page);

    // A code page from the characters of the bytes 0x80..0xFF (0x00..0x7F are ASCII).
    // The mapping must be one to one, so that every byte round-trips: a character below
    // 0x80, a surrogate or a character given for two bytes raises EInvalidOperation.
    TCodePage(QString name, const std::array<char16_t, 128> &upperHalf);

    const QString &Name() const { return FName; }
    // The character byte stands for.
    QChar CharOf(unsigned char byte) const;
    // Every byte becomes exactly one character.
    QString Decode(const QByteArray &bytes) const;
    // The same into text, in the room it has: reading line after line makes no string per line.
    void Decode(QByteArrayView bytes, QString &text) const;
    // The bytes of text; false, with the position of the first character the code page
    // cannot hold in *badPosition, when there is one (*bytes then holds the bytes of the
    // text before it). bytes may be null to check the text only.
    bool Encode(const QString &text, QByteArray *bytes, qsizetype *badPosition = nullptr) const;
    bool CanEncode(QChar c) const;

private:
    // The byte of a character of 0x80 and above, or -1.
    int ByteOf(char16_t c) const;
    void DecodeTo(QByteArrayView bytes, QChar *out) const;

    QString FName;
    // The character of every byte.
    std::array<char16_t, 256> FChars;
    // Every byte from this one on stands for the character of its own value.
    int FPlainFrom;
    // (character, byte) of the upper half, sorted by character.
    std::array<std::pair<char16_t, unsigned char>, 128> FReverse;
};

} // namespace korvex::platform
