#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <limits>
#include <type_traits>

// The INI dialect, as TIniFile, TIniReader and TIniStartScanner read it. Its lines are read as
// text, or as bytes where a line holds only ASCII, which reads the same in every code page.
namespace korvex::platform {

// A file that starts with the UTF-8 byte order mark is UTF-8 throughout; any other is in the
// code page.
inline constexpr QByteArrayView kIniUtf8Mark("\xEF\xBB\xBF");

// As much text as TIniFile holds: its offsets into the text have 32 bits.
inline constexpr qsizetype kIniMaxText = qsizetype(std::numeric_limits<quint32>::max());

// s without the blanks and tabs at either end.
template<class TView>
TView TrimIniBlanks(TView s)
{
    const auto blank = [](auto c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && blank(s[begin]))
        ++begin;
    while (end > begin && blank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

// Whether name is the key of entry n of a numbered section ("0", "1", ...): n in decimal,
// without sign or leading zero, compared without making a string.
inline bool IsNumberedKey(QStringView name, int n)
{
    char digits[16];
    int length = 0;
    do {
        digits[length++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (name.size() != length)
        return false;
    for (int i = 0; i < length; ++i) {
        if (name[i] != QLatin1Char(digits[length - 1 - i]))
            return false;
    }
    return true;
}

template<class TView>
struct TBasicIniLineParts
{
    enum TKind : unsigned char { Other, Section, Key };
    TKind Kind = Other;
    // A section's name between "[" and the last "]", a key's name before the first "=", both
    // without surrounding blanks and tabs.
    TView Name;
    // A key's value: everything after the first "=", as it stands.
    TView Value;
};

using TIniLineParts = TBasicIniLineParts<QStringView>;

// What one line (without its line end) is. A line that reads as a key is a key only within a
// section: the lines before the first section header are text.
template<class TView>
TBasicIniLineParts<TView> ParseIniLine(TView line)
{
    static_assert(std::is_same_v<TView, QStringView> || std::is_same_v<TView, QByteArrayView>);
    using TChar = std::conditional_t<std::is_same_v<TView, QStringView>, char16_t, char>;
    using TParts = TBasicIniLineParts<TView>;
    const TView trimmed = TrimIniBlanks(line);
    if (trimmed.startsWith(TChar('['))) {
        const qsizetype close = trimmed.lastIndexOf(TChar(']'));
        if (close > 0)
            return {TParts::Section, TrimIniBlanks(trimmed.sliced(1, close - 1)), {}};
        return {};
    }
    if (trimmed.startsWith(TChar(';')))
        return {};
    const qsizetype eq = line.indexOf(TChar('='));
    if (eq < 0)
        return {};
    const TView name = TrimIniBlanks(line.first(eq));
    if (name.isEmpty())
        return {};
    return {TParts::Key, name, line.sliced(eq + 1)};
}

} // namespace korvex::platform
