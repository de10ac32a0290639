/*
 * Looks up one value in an INI file while its bytes arrive in pieces. Feed first settles whether a
 * byte order mark opens the file; then ScanLines cuts the bytes at line ends, and Take moves the
 * state from Before to InSection and on to Found or Past. A line cut off by the end of a piece
 * waits in FPending for the next Feed, or for Value, which comes last because it takes that
 * remainder as a complete line.
 */
#include "rtl/IniStartScanner_p.h"

#include "rtl/IniLine_p.h"

#include <QLatin1StringView>

#include <utility>

namespace korvex::platform {

namespace {

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ASCII bytes stand for the same characters in every code page.
bool SameName(QByteArrayView ascii, QStringView b)
{
    return QLatin1StringView(ascii).compare(b, Qt::CaseInsensitive) == 0;
}

bool IsAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

QString TextOf(QStringView text)
{
    return text.toString();
}

QString TextOf(QByteArrayView ascii)
{
    return QString::fromLatin1(ascii);
}

} // namespace

TIniStartScanner::TIniStartScanner(const QString &section, const QString &key,
                                   const TCodePage &codePage)
    : FSection(TrimIniBlanks(QStringView(section)))
    , FKey(TrimIniBlanks(QStringView(key)))
    , FCodePage(codePage)
{
}

bool TIniStartScanner::Done() const
{
    return FState == TState::Found || FState == TState::Past || FState == TState::WholeFile;
}

bool TIniStartScanner::Feed(QByteArrayView piece)
{
    if (Done())
        return false;
    if (FPending.isEmpty() && (!FFirst || piece.size() >= kIniUtf8Mark.size())) {
        // The usual case: the piece is scanned where it lies.
        if (std::exchange(FFirst, false) && piece.startsWith(kIniUtf8Mark)) {
            FState = TState::WholeFile;
            return false;
        }
        ScanLines(piece);
        return !Done();
    }
    FPending.append(piece);
    if (FFirst) {
        // Too short to tell yet.
        if (FPending.size() < kIniUtf8Mark.size())
            return true;
        FFirst = false;
        if (FPending.startsWith(kIniUtf8Mark)) {
            FState = TState::WholeFile;
            return false;
        }
    }
    // FPending is emptied before the scan because ScanLines stores the next cut-off line there;
    // the local keeps the bytes alive while views into them are read.
    const QByteArray bytes = std::exchange(FPending, {});
    ScanLines(bytes);
    return !Done();
}

void TIniStartScanner::ScanLines(QByteArrayView bytes)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size() && !Done(); ++i) {
        const char c = bytes[i];
        // CR and LF each end a line, so CR LF yields an extra empty line, which ParseIniLine takes
        // as neither section nor key. A pair split between two pieces therefore needs no memory of
        // the CR.
        if (c != '\r' && c != '\n')
            continue;
        Take(bytes.sliced(start, i - start));
        start = i + 1;
    }
    if (!Done() && start < bytes.size())
        FPending = bytes.sliced(start).toByteArray();
}

void TIniStartScanner::Take(QByteArrayView bytes)
{
    // One line, as TIniFile's parser takes it; a line of ASCII is taken without decoding.
    const auto take = [this](auto line) {
        const auto parts = ParseIniLine(line);
        if (parts.Kind == parts.Section) {
            // A header after the matching one ends the search even when it has the same name, as
            // only the first copy counts: with [A], x=1, [A], y=2, looking for y in A ends in
            // Past.
            if (FState == TState::InSection)
                FState = TState::Past;
            else if (SameName(parts.Name, FSection))
                FState = TState::InSection;
        } else if (FState == TState::InSection && parts.Kind == parts.Key
                   && SameName(parts.Name, FKey)) {
            FFound = TextOf(parts.Value);
            FState = TState::Found;
        }
    };
    if (IsAscii(bytes)) {
        take(bytes);
    } else {
        const QString line = FCodePage.Decode(bytes.toByteArray());
        take(QStringView(line));
    }
}

std::optional<QString> TIniStartScanner::Value()
{
    // Shorter than a section header and a key: nothing to find.
    if (FFirst)
        return std::nullopt;
    // The exchange leaves FPending empty, so a second call gives the same answer.
    if (!Done() && !FPending.isEmpty())
        Take(std::exchange(FPending, {}));
    if (FState != TState::Found)
        return std::nullopt;
    return FFound;
}

} // namespace korvex::platform
