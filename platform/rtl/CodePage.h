#pragma once

#include "korvexrt_export.h"

#include <QByteArray>
#include <QString>

#include <array>

// Single-byte code pages for the 8-bit text files of the system.
namespace korvex::platform {

class KORVEXRT_EXPORT TCodePage
{
public:
    // Windows-1252, the default for report and report types files. Its five unassigned
    // bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value,
    // so every byte round-trips.
    static const TCodePage &Windows1252();
    // ISO 8859-1: byte n is U+00nn.
    static const TCodePage &Latin1();

    // A code page from the characters of the bytes 0x80..0xFF (0x00..0x7F are ASCII).
    TCodePage(QString name, const std::array<char16_t, 128> &upperHalf);

    const QString &Name() const { return FName; }
    QString Decode(const QByteArray &bytes) const;
    // The bytes of text; false, with the position of the first character the code page
    // cannot hold in *badPosition, when there is one.
    bool Encode(const QString &text, QByteArray *bytes, qsizetype *badPosition = nullptr) const;
    bool CanEncode(QChar c) const;

private:
    QString FName;
    std::array<char16_t, 128> FUpperHalf;
};

} // namespace korvex::platform
