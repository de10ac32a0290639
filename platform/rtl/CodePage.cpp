#include "rtl/CodePage.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The texts of this file, translated in the context "CodePage".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(CodePage)
};

} // namespace

namespace korvex::platform {

namespace {

// Bytes 0x80..0xFF of Windows-1252. The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no
// character of their own and stand for the C1 control of the same value.
constexpr std::array<char16_t, 128> windows1252Upper()
{
    std::array<char16_t, 128> table{};
    constexpr char16_t c1[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
    };
    for (int i = 0; i < 32; ++i)
        table[std::size_t(i)] = c1[i];
    for (int i = 32; i < 128; ++i)
        table[std::size_t(i)] = char16_t(0x80 + i);
    return table;
}

constexpr std::array<char16_t, 128> latin1Upper()
{
    std::array<char16_t, 128> table{};
    for (int i = 0; i < 128; ++i)
        table[std::size_t(i)] = char16_t(0x80 + i);
    return table;
}

constexpr std::array<char16_t, 128> latin9Upper()
{
    std::array<char16_t, 128> table = latin1Upper();
    table[0xA4 - 0x80] = 0x20AC;
    table[0xA6 - 0x80] = 0x0160;
    table[0xA8 - 0x80] = 0x0161;
    table[0xB4 - 0x80] = 0x017D;
    table[0xB8 - 0x80] = 0x017E;
    table[0xBC - 0x80] = 0x0152;
    table[0xBD - 0x80] = 0x0153;
    table[0xBE - 0x80] = 0x0178;
    return table;
}

QString hexCode(char16_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

const TCodePage &TCodePage::Windows1252()
{
    static const TCodePage page(QStringLiteral("Windows-1252"), windows1252Upper());
    return page;
}

const TCodePage &TCodePage::Latin1()
{
    static const TCodePage page(QStringLiteral("ISO-8859-1"), latin1Upper());
    return page;
}

const TCodePage &TCodePage::Latin9()
{
    static const TCodePage page(QStringLiteral("ISO-8859-15"), latin9Upper());
    return page;
}

namespace {
const TCodePage *gDefault = nullptr;
} // namespace

const TCodePage &TCodePage::Default()
{
    return gDefault ? *gDefault : Windows1252();
}

void TCodePage::SetDefault(const TCodePage &page)
{
    gDefault = &page;
}

TCodePage::TCodePage(QString name, const std::array<char16_t, 128> &upperHalf)
    : FName(std::move(name))
{
    for (std::size_t i = 0; i < 0x80; ++i)
        FChars[i] = char16_t(i);
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        const char16_t c = upperHalf[i];
        FChars[0x80 + i] = c;
        const auto byte = static_cast<unsigned char>(0x80 + i);
        if (c < 0x80 || QChar::isSurrogate(c)) {
            throw EInvalidOperation(
                TTexts::tr("Code page %1: byte 0x%2 cannot stand for %3")
                    .arg(FName, QString::number(byte, 16).toUpper(), hexCode(c)));
        }
        FReverse[i] = {c, byte};
    }
    FPlainFrom = 0x100;
    while (FPlainFrom > 0x80 && FChars[std::size_t(FPlainFrom - 1)] == FPlainFrom - 1)
        --FPlainFrom;
    std::sort(FReverse.begin(), FReverse.end());
    const auto dup =
        std::adjacent_find(FReverse.begin(), FReverse.end(),
                           [](const auto &a, const auto &b) { return a.first == b.first; });
    if (dup != FReverse.end()) {
        throw EInvalidOperation(TTexts::tr("Code page %1: %2 is given for two bytes")
                                    .arg(FName, hexCode(dup->first)));
    }
}

int TCodePage::ByteOf(char16_t c) const
{
    // Most upper-half characters of a Latin code page are the byte of the same value.
    if (c < 0x100 && FChars[c] == c)
        return c;
    const auto it = std::lower_bound(FReverse.begin(), FReverse.end(), c,
                                     [](const auto &entry, char16_t v) { return entry.first < v; });
    return it != FReverse.end() && it->first == c ? it->second : -1;
}

QChar TCodePage::CharOf(unsigned char byte) const
{
    return QChar(FChars[byte]);
}

void TCodePage::DecodeTo(QByteArrayView bytes, QChar *out) const
{
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    char16_t *to = reinterpret_cast<char16_t *>(out);
#if defined(__SSE2__)
    // Sixteen bytes at a time, and without the table where each stands for the character of
    // its own value, as ASCII and most of the upper half of a Latin code page do: a byte
    // stands for another character when it lies from 0x80 up to FPlainFrom, which as a
    // signed byte is below FPlainFrom - 256.
    const __m128i other = _mm_set1_epi8(static_cast<char>(FPlainFrom - 256));
    const __m128i zero = _mm_setzero_si128();
    for (; end - p >= 16; p += 16, to += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (_mm_movemask_epi8(_mm_cmplt_epi8(block, other)) != 0) {
            for (int i = 0; i < 16; ++i)
                to[i] = FChars[static_cast<unsigned char>(p[i])];
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_unpacklo_epi8(block, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + 8), _mm_unpackhi_epi8(block, zero));
    }
#endif
    for (; p < end; ++p)
        *to++ = FChars[static_cast<unsigned char>(*p)];
}

QString TCodePage::Decode(const QByteArray &bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    DecodeTo(bytes, text.data());
    return text;
}

void TCodePage::Decode(QByteArrayView bytes, QString &text) const
{
    text.resize(bytes.size());
    DecodeTo(bytes, text.data());
}

bool TCodePage::Encode(const QString &text, QByteArray *bytes, qsizetype *badPosition) const
{
    if (bytes) {
        bytes->clear();
        bytes->reserve(text.size());
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const int b = c < 0x80 ? int(c) : ByteOf(c);
        if (b < 0) {
            if (badPosition)
                *badPosition = i;
            return false;
        }
        if (bytes)
            bytes->append(char(b));
    }
    return true;
}

bool TCodePage::CanEncode(QChar c) const
{
    return c.unicode() < 0x80 || ByteOf(c.unicode()) >= 0;
}

} // namespace korvex::platform
