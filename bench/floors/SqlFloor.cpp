// The least work that prints a saved report's statement as `korvex sql` prints it: read the
// component's configuration from the form file, find the report by name, read its file once
// from start to end and write the statement. Its time and memory are the floor the tool is
// measured against (bench/ratios.py); SqlFloorTest checks that both print the same bytes.
//
//   SqlFloor --form FORM --dir DIR NAME
//
// It knows what the benchmark reports and the examples need, and refuses the rest with exit
// status 1: the first TKorvex of the form, its design-time report types, files in
// Windows-1252 with [MISC] ahead of [WHERE] and the keys of [WHERE] and [ORDER BY] in order,
// names compared without regard to ASCII letter case. Exit status as the tool's: 2 report not
// found, 3 invalid report. Plain C++ without Qt: nothing but the work itself.

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// main returns these values as the process's exit status, so their numbers are part of the
// program's interface and must not be reordered. ExitFailure also stands for input that is refused
// because it is not handled here.
enum ExitStatus : int { ExitOk = 0, ExitFailure = 1, ExitNotFound = 2, ExitInvalid = 3 };

// Thrown by Fail and caught in main, which prints the message and returns the status. It does not
// derive from std::exception, so main needs a handler for it apart from the one for library
// errors.
struct Failure
{
    ExitStatus Status;
    std::string Message;
};

// Being noreturn lets a function such as ReadComponent end in this call without returning a value,
// and the code after a check can rely on the condition having held.
[[noreturn]] void Fail(ExitStatus status, std::string message)
{
    throw Failure{status, std::move(message)};
}

// --- Text ---

// Bytes 0x80..0x9F of Windows-1252; 0xA0..0xFF are the Latin-1 characters.
constexpr std::array<char16_t, 32> kWindows1252C1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Takes bytes from 0x80 up; a smaller one would index ahead of the table. Two or three bytes are
// enough because the largest code in the table is 0x2122. For example 0xE9 becomes C3 A9, and
// 0x80, which the table maps to 0x20AC, becomes E2 82 AC.
void AppendUtf8Of(std::string &out, unsigned char byte)
{
    const char16_t c = byte < 0xA0 ? kWindows1252C1[byte - 0x80] : char16_t(byte);
    if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
    }
    out += char(0x80 | (c & 0x3F));
}

// Appends bytes of the file as UTF-8, each quote character doubled when quote is given.
void AppendDecoded(std::string &out, std::string_view bytes, char quote = 0)
{
    // Most texts are ASCII without quotes: copied as they are.
    bool plain = true;
    for (const char ch : bytes)
        plain = plain && static_cast<unsigned char>(ch) < 0x80 && ch != quote;
    if (plain) {
        out += bytes;
        return;
    }
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            out += ch;
            // The test of quote itself matters when no quote was given: quote is then 0, and
            // without the test a NUL byte of the text would equal it and be doubled.
            if (ch == quote && quote)
                out += ch;
        } else {
            AppendUtf8Of(out, byte);
        }
    }
}

std::string Decoded(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    AppendDecoded(out, bytes);
    return out;
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Folds the letters a to z and compares other bytes as they are, so an accented letter matches in
// its own case and not in the other. The length test first keeps the loop within both texts.
bool EqualAsciiNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// Doubling the quote inside the text keeps it from ending the quoted name: a"b comes out as
// "a""b". The text is expected to be UTF-8 already, since nothing is converted here, unlike in
// AppendDecoded.
void AppendQuoted(std::string &out, std::string_view text, char quote)
{
    out += quote;
    for (const char c : text) {
        out += c;
        if (c == quote)
            out += c;
    }
    out += quote;
}

// The result is a view into the argument, so the string behind it must outlive it; the table lists
// below therefore point into the Component. Without an arrow the table is empty: CUSTOMER.DB->NAME
// gives CUSTOMER.DB, NAME gives nothing.
std::string_view TableOf(std::string_view identifier)
{
    const std::size_t arrow = identifier.find("->");
    return arrow == std::string_view::npos ? std::string_view() : identifier.substr(0, arrow);
}

// TABLE->FIELD as "TABLE"."FIELD".
std::string QuotedFieldName(std::string_view identifier)
{
    const std::size_t arrow = identifier.find("->");
    const bool qualified = arrow != std::string_view::npos;
    std::string out;
    // An identifier without an arrow still gets both parts, the table being an empty pair of
    // quotes: NAME becomes ""."NAME".
    AppendQuoted(out, qualified ? identifier.substr(0, arrow) : std::string_view(), '"');
    out += '.';
    AppendQuoted(out, qualified ? identifier.substr(arrow + 2) : identifier, '"');
    return out;
}

std::string ReplaceInvalidChars(std::string s)
{
    // Only the leading blanks are replaced, one underscore for each; blanks further inside stay. A
    // label of two blanks and City becomes __City, while Last Name is unchanged.
    for (std::size_t i = 0; i < s.size() && s[i] == ' '; ++i)
        s[i] = '_';
    for (char &c : s) {
        if (c == '"')
            c = '_';
    }
    return s;
}

// Plain digits as the report reader takes them, else an optionally signed decimal between
// blanks.
std::optional<int> ParseInt(std::string_view s)
{
    // Nine digits make at most 999999999, which fits an int, so this path needs no overflow test.
    // Anything longer, signed or padded with blanks drops to the slower path below, which starts
    // again from the whole text.
    if (!s.empty() && s.size() <= 9) {
        int value = 0;
        bool plain = true;
        for (const char c : s) {
            if (c < '0' || c > '9') {
                plain = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (plain)
            return value;
    }
    while (!s.empty() && std::strchr(" \t\r\n\f\v", s.front()))
        s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r\n\f\v", s.back()))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the long long cannot overflow however long the text is. The
        // bound is one above the largest int to let -2147483648 through; the same digits without a
        // minus are refused after the sign is applied.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        return std::nullopt;
    return int(value);
}

// Whether key is the decimal number n, as the keys of the file are written.
bool IsNumber(std::string_view key, int n)
{
    // Twelve characters hold any int, the longest being the eleven of -2147483648. Comparing text
    // rather than values makes the key 01 differ from 1.
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    return error == std::errc() && key == std::string_view(digits, std::size_t(end - digits));
}

// --- The component ---

struct Field
{
    std::string Name;
    std::string Label;
};

struct ReportType
{
    std::string Name;
    std::vector<std::string> Fields;
};

struct Component
{
    std::string Name;
    std::vector<std::string> Tables;
    std::vector<Field> Fields;
    std::vector<ReportType> ReportTypes;
    std::vector<std::pair<std::string, std::string>> Joins;
    bool DisplayLabels = true;
    bool StandardDialect = false;

    // Compares exactly, letter case included, and returns the first match, so with duplicate names
    // the later fields are never found by name.
    int IndexOfName(std::string_view name) const
    {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (Fields[i].Name == name)
                return int(i);
        }
        return -1;
    }
    int IndexOfDisplayLabel(std::string_view label) const
    {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (Fields[i].Label == label)
                return int(i);
        }
        return -1;
    }
};

Component ReadComponent(const std::string &formFile)
{
    std::ifstream in(formFile);
    if (!in)
        Fail(ExitFailure, "cannot open the form file " + formFile);
    // The last argument turns off exceptions for malformed JSON; the parser then returns a
    // discarded value, which the next line tests before looking inside.
    const nlohmann::json form = nlohmann::json::parse(in, nullptr, false);
    if (form.is_discarded() || !form.contains("Components"))
        Fail(ExitFailure, "the form file " + formFile + " is no form");
    for (const nlohmann::json &c : form["Components"]) {
        if (c.value("Class", "") != "TKorvex")
            continue;
        // Refused before anything else of the component is read, because a statement made from the
        // design-time types alone could differ from the tool's.
        if (c.value("CustomReportTypes", false))
            Fail(ExitFailure, "custom report types are not handled here");
        Component component;
        component.Name = c.value("Name", "");
        component.Tables = c.value("Tables", std::vector<std::string>());
        for (const nlohmann::json &f : c.value("Fields", nlohmann::json::array()))
            component.Fields.push_back({f.value("Name", ""), f.value("DisplayLabel", "")});
        for (const nlohmann::json &t : c.value("ReportTypes", nlohmann::json::array())) {
            if (t.value("Distinct", false))
                Fail(ExitFailure, "report types with distinct rows are not handled here");
            component.ReportTypes.push_back(
                {t.value("Name", ""), t.value("Fields", std::vector<std::string>())});
        }
        for (const nlohmann::json &j : c.value("Joins", nlohmann::json::array()))
            component.Joins.emplace_back(j.value("Field1", ""), j.value("Field2", ""));
        // An absent property takes the default given here: labels are on and the dialect is the
        // legacy one. A property of the wrong JSON type makes the library throw, which main
        // reports as a plain failure.
        component.DisplayLabels = c.value("DisplayLabels", true);
        component.StandardDialect = c.value("SQLDialect", "sdLegacy") == "sdStandard";
        return component;
    }
    Fail(ExitFailure, "the form file " + formFile + " holds no TKorvex");
}

// --- Reading a file line by line, in one pass ---

class LineReader
{
public:
    // Borrows the descriptor and never closes it; the File it came from must outlive the reader. A
    // line returned by Next points into the reader's own storage and holds until the next call, so
    // a caller that keeps it has to copy it.
    explicit LineReader(int fd)
        : FFd(fd)
        , FBuffer(64 * 1024)
    {
    }

    // The next line without its end (CR, LF or CR LF); false at the end of the file.
    bool Next(std::string_view &line)
    {
        // Each round either finds a line end in the current chunk or stores the rest of the chunk
        // and reads the next one, so a line may span any number of chunks. The first round starts
        // with an empty buffer and goes straight to the read.
        for (;;) {
            // A CR at the end of the last chunk may have its LF at the start of this one.
            if (FSkipLf && FAt < FEnd) {
                if (FBuffer[FAt] == '\n')
                    ++FAt;
                // Cleared whether or not an LF was there, so that after a lone CR an LF further on
                // still ends a line of its own. The flag is left alone while the buffer is empty,
                // since the byte after the CR is not known yet.
                FSkipLf = false;
            }
            const char *start = FBuffer.data() + FAt;
            const char *stop = FindLineEnd(start, FBuffer.data() + FEnd);
            if (stop) {
                const std::size_t length = std::size_t(stop - start);
                FAt += length + 1;
                FSkipLf = *stop == '\r';
                // The usual case returns a view into the buffer without copying. A line begun in
                // an earlier chunk is joined first: with ab kept from the last chunk and c ahead
                // of the line end here, the line is abc.
                if (FCarry.empty()) {
                    line = std::string_view(start, length);
                } else {
                    FCarry.append(start, length);
                    // Swapping keeps the joined text alive in FLine for the caller while FCarry
                    // becomes free to collect the next line, and the memory of both strings is
                    // used again.
                    FLine.swap(FCarry);
                    FCarry.clear();
                    line = FLine;
                }
                return true;
            }
            // Must come before Fill, which overwrites the buffer from its start.
            FCarry.append(start, FBuffer.data() + FEnd - start);
            const ssize_t got = Fill();
            if (got == 0) {
                // At the end of the file a last line without a line end is still returned, once.
                // The carry is then empty, so the next call reads zero bytes again and reports the
                // end.
                if (FCarry.empty())
                    return false;
                FLine.swap(FCarry);
                FCarry.clear();
                line = FLine;
                return true;
            }
        }
    }

private:
    static const char *FindLineEnd(const char *from, const char *to)
    {
        for (const char *p = from; p < to; ++p) {
            if (*p == '\n' || *p == '\r')
                return p;
        }
        return nullptr;
    }

    ssize_t Fill()
    {
        ssize_t got;
        // A read interrupted by a signal before it delivered anything is repeated; other errors
        // end the program through Fail, so a result of 0 means the end of the file and nothing
        // else.
        do
            got = ::read(FFd, FBuffer.data(), FBuffer.size());
        while (got < 0 && errno == EINTR);
        if (got < 0)
            Fail(ExitFailure, std::string("cannot read a report file: ") + std::strerror(errno));
        FAt = 0;
        FEnd = std::size_t(got);
        return got;
    }

    int FFd;
    std::vector<char> FBuffer;
    std::size_t FAt = 0;
    std::size_t FEnd = 0;
    bool FSkipLf = false;
    std::string FCarry;
    std::string FLine;
};

class File
{
public:
    // A failed open does not throw; it shows as a negative Fd, which each user tests before
    // reading, because a missing file ends the search in FindReport but is an error in ReadReport.
    explicit File(const std::string &path)
        : FFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~File()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

// The order matters: ReadReport skips key lines with section < Section::Misc, so sections whose
// keys are read must come after None and Other.
enum class Section { None, Other, Misc, Where, OrderBy };

// A section header's section, or nothing for a line that is none.
std::optional<Section> HeaderOf(std::string_view line)
{
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    // Searching from the right lets a name contain a bracket, and text after the last bracket is
    // ignored. A line that opens a bracket without closing it is no header and leaves the current
    // section in force.
    const std::size_t close = trimmed.rfind(']');
    if (close == 0 || close == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = TrimBlanks(trimmed.substr(1, close - 1));
    if (EqualAsciiNoCase(name, "MISC"))
        return Section::Misc;
    if (EqualAsciiNoCase(name, "WHERE"))
        return Section::Where;
    if (EqualAsciiNoCase(name, "ORDER BY"))
        return Section::OrderBy;
    if (EqualAsciiNoCase(name, "ORDER BY DESC"))
        Fail(ExitFailure, "descending sort fields are not handled here");
    return Section::Other;
}

// A key line's trimmed key and its value.
bool SplitKey(std::string_view line, std::string_view &key, std::string_view &value)
{
    const std::string_view trimmed = TrimBlanks(line);
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || trimmed.empty() || trimmed.front() == ';'
        || trimmed.front() == '[')
        return false;
    // The key loses its surrounding blanks but the value keeps its own, since blanks belong to a
    // name or a criterion's text: " Name = A" gives the key Name and the value " A".
    key = TrimBlanks(line.substr(0, eq));
    value = line.substr(eq + 1);
    return !key.empty();
}

// The [MISC] name of a report file, read only as far as it.
std::optional<std::string> ReportNameOf(const std::string &path, bool &exists)
{
    File file(path);
    exists = file.Fd() >= 0;
    if (!exists)
        return std::nullopt;
    LineReader reader(file.Fd());
    std::string_view line;
    Section section = Section::None;
    while (reader.Next(line)) {
        if (const std::optional<Section> header = HeaderOf(line)) {
            // The next header after [MISC] ends the search, so the criteria of a long report are
            // not read through just to learn that it has no name.
            if (section == Section::Misc)
                break;
            section = *header;
            continue;
        }
        std::string_view key;
        std::string_view value;
        if (section == Section::Misc && SplitKey(line, key, value) && EqualAsciiNoCase(key, "Name"))
            return Decoded(value);
    }
    return std::nullopt;
}

// The first file of the numbering whose report has this name.
std::string FindReport(const Component &component, const std::string &dir,
                       const std::string &name)
{
    for (int n = 1;; ++n) {
        const std::string path = dir + component.Name + std::to_string(n) + ".KXR";
        bool exists = false;
        // A report without a name goes by its path, so it can be asked for by that path. When the
        // file does not exist the result is the path too, which is why exists is tested before the
        // names are compared.
        const std::string found = ReportNameOf(path, exists).value_or(path);
        if (!exists)
            Fail(ExitNotFound, "no report named '" + name + "'");
        if (EqualAsciiNoCase(found, name))
            return path;
    }
}

// --- The statement ---

// The slots of a [WHERE] value: for each digit the first "#<digit>:" and the first slot end,
// the byte 0xA4, the digit and ";".
class Slots
{
public:
    explicit Slots(std::string_view value)
        : FValue(value)
    {
        // -1 means not seen, as 0 is a valid position: a value normally starts with a marker.
        FOpen.fill(-1);
        FClose.fill(-1);
        // One pass notes the markers of all ten digits, so each later Get is a lookup. In "#5:1"
        // followed by the end marker of 5, the opening is at 0 and the end at 4, and Get('5')
        // takes the one character from 3 on. The bound leaves room for the two characters read
        // after the position.
        for (std::size_t at = 0; at + 2 < value.size(); ++at) {
            const char c = value[at];
            const bool open = c == '#';
            if (!open && c != '\xA4')
                continue;
            const char digit = value[at + 1];
            if (digit < '0' || digit > '9' || value[at + 2] != (open ? ':' : ';'))
                continue;
            long &first = (open ? FOpen : FClose)[std::size_t(digit - '0')];
            if (first < 0)
                first = long(at);
        }
    }

    std::string_view Get(char digit) const
    {
        const std::size_t d = std::size_t(digit - '0');
        const long end = FClose[d];
        if (end < 0)
            return {};
        // Three characters are skipped for the opening marker. If the end is there but the opening
        // is not, the text starts at offset 2 of the value.
        const long start = FOpen[d] < 0 ? 2 : FOpen[d] + 3;
        if (end <= start)
            return {};
        return FValue.substr(std::size_t(start), std::size_t(end - start));
    }

    int Number(char digit, int key) const
    {
        // A missing or empty slot comes back as empty text, which ParseInt refuses, so it is
        // reported here as an invalid report instead of passing for 0.
        const std::optional<int> number = ParseInt(Get(digit));
        if (!number)
            Fail(ExitInvalid, "slot " + std::string(1, digit) + " of key " + std::to_string(key)
                                  + " is not a number");
        return *number;
    }

private:
    std::string_view FValue;
    std::array<long, 10> FOpen;
    std::array<long, 10> FClose;
};

enum Kind : int { kAll = 0, kAny = 1, kNone = 2 };

// A [WHERE] line as read; the texts point into the line of the file.
struct Line
{
    int Level = 0;
    bool ListTop = false;
    int ListKind = 0;
    int Field = -1;
    int Comparison = 0;
    std::string_view Value1;
    std::string_view Value2;
};

// Writes the criterion lines as the report's lines come. A criterion's text up to its own ")"
// is written when it is read; its closing parentheses and connector, and the indentation of
// the next line, wait for the next line's level.
class CriteriaWriter
{
public:
    // Keeps a reference to the component, which must outlive the writer. The caller checks that
    // topKind is 0 to 2; the kind fixes the opening text of the first criterion, so it must be
    // known before any line is added.
    CriteriaWriter(const Component &component, int topKind, std::size_t sizeHint)
        : FComponent(component)
        , FQuoted(component.Fields.size())
        , FUsed(component.Fields.size(), false)
    {
        FOpen.push_back({0, topKind});
        FOpening = topKind == kNone ? "(NOT (" : "(";
        FText.reserve(sizeHint);
    }

    void Add(const Line &line)
    {
        // Closing the previous line comes first, as it may push or pop lists and sets the opening
        // text that this line is written with.
        if (FPending)
            Close(&line.Level);
        FPending = Pending{line.ListTop, line.Level, line.ListKind};
        ++FCount;
        if (line.ListTop)
            return;
        const std::size_t f = std::size_t(line.Field);
        // HeadLines reads these marks after the whole file is loaded, to find the tables that FROM
        // needs on account of the criteria. The quoted name is built at the first use of a field
        // and kept for later lines.
        FUsed[f] = true;
        if (FQuoted[f].empty())
            FQuoted[f] = QuotedFieldName(FComponent.Fields[f].Name);
        FText += "  ";
        FText += FOpening;
        FText += '(';
        FText += FQuoted[f];
        AppendComparison(line);
    }

    void Finish()
    {
        if (FPending)
            Close(nullptr);
    }

    int Count() const { return FCount; }
    const std::string &Text() const { return FText; }
    const std::vector<bool> &UsedFields() const { return FUsed; }

private:
    // FOpen is a stack of the lists around the next line, the top list on level 0 at the bottom.
    // ReadLine admits no gaps between levels, so they run 0, 1, 2 and so on, and the last one is a
    // line's parent.
    struct OpenList
    {
        int Level;
        int Kind;
    };
    // Holds no text of the line, since the views in Line stop being valid when the reader moves
    // on.
    struct Pending
    {
        bool ListTop;
        int Level;
        int ListKind;
    };

    // Ends the pending line, now that the next line's level is known (none after the last).
    void Close(const int *nextLevel)
    {
        if (nextLevel) {
            const int topLevel = FOpen.back().Level;
            // A next level not deeper than the innermost list means lists are being left. With
            // lists open on levels 1 and 2 and the next line on level 1, two parentheses are added
            // and both lists popped, each with one more parenthesis if it is a NOT list.
            if (*nextLevel < topLevel + 1) {
                FClosing.append(std::size_t(topLevel - *nextLevel + 1), ')');
                while (FOpen.size() > 1 && FOpen.back().Level >= *nextLevel) {
                    if (FOpen.back().Kind == kNone)
                        FClosing += ')';
                    FOpen.pop_back();
                }
            }
        } else {
            // After the last line all lists close at once: one parenthesis for each nested list,
            // one more for each NOT list including the top one, and the top list's own is added
            // further down.
            FClosing.append(std::size_t(FOpen.back().Level), ')');
            for (const OpenList &list : FOpen) {
                if (list.Kind == kNone)
                    FClosing += ')';
            }
        }
        const Pending line = *FPending;
        FPending.reset();
        if (line.ListTop) {
            // A list writes no text itself. Its parenthesis is added to FOpening and comes out
            // with the first criterion inside it, so several lists opened in a row stack up on one
            // line.
            FOpen.push_back({line.Level, line.ListKind});
            FOpening += line.ListKind == kNone ? "(NOT (" : "(";
            return;
        }
        // Later criteria are indented by one column for each open list, so their parenthesis lines
        // up with the first one's: "  ((a = 'x') AND" is followed by "   (b = 'y'))". This reads
        // the stack after lists were popped, so it fits the next line.
        FOpening.assign(std::size_t(FOpen.back().Level + 1), ' ');
        if (!nextLevel)
            FClosing += ')';
        FText += FClosing;
        // The connector belongs to the list that holds the next line, hence after the popping
        // above. A NOT list joins with OR, giving NOT (a OR b), true when none of its criteria
        // apply.
        if (nextLevel)
            FText += FOpen.back().Kind == kAll ? std::string_view(" AND") : std::string_view(" OR");
        FText += '\n';
        FClosing.clear();
    }

    void AppendComparison(const Line &line)
    {
        static constexpr std::array<std::string_view, 8> kOperators = {
            " = ", " < ", " <= ", " > ", " >= ", " BETWEEN ", " <> ", " NOT BETWEEN "};
        const bool range = line.Comparison == 5 || line.Comparison == 7;
        // The test for null comes ahead of the operator: a value of "__" gives IS NULL whatever
        // the comparison. Comparison 8 has to be caught here as well, because the table of
        // operators ends at 7.
        if (line.Value1 == "__" || (range && line.Value2 == "__") || line.Comparison == 8) {
            FText += " IS NULL)";
            return;
        }
        FText += kOperators[std::size_t(line.Comparison)];
        AppendQuotedValue(line.Value1);
        // Comparison 5 with the values 10 and 9999 gives BETWEEN '10' AND '9999'. For the other
        // operators a second value in the file is ignored.
        if (range) {
            FText += " AND ";
            AppendQuotedValue(line.Value2);
        }
        FText += ')';
    }

    void AppendQuotedValue(std::string_view bytes)
    {
        FText += '\'';
        AppendDecoded(FText, bytes, '\'');
        FText += '\'';
    }

    const Component &FComponent;
    std::vector<std::string> FQuoted;
    std::vector<bool> FUsed;
    std::vector<OpenList> FOpen;
    std::string FOpening;
    std::string FClosing;
    std::string FText;
    std::optional<Pending> FPending;
    int FCount = 0;
};

// The field of each identifier of the file: a report names a few fields many times.
class FieldCache
{
public:
    // The field by its identifier, then, as the lines hold it, by its label; -1 when gone.
    int Find(std::string_view identifier, const Component &component)
    {
        for (const auto &[bytes, index] : FKnown) {
            if (bytes == identifier)
                return index;
        }
        const std::string decoded = Decoded(identifier);
        const int byName = component.IndexOfName(decoded);
        // Going through the label decides between fields that share one: if fields 0 and 2 are
        // both labelled City, the name of field 2 yields 0. An identifier that is no field's name
        // is tried as a label itself.
        const std::string label =
            byName >= 0 ? component.Fields[std::size_t(byName)].Label : decoded;
        const int index = component.IndexOfDisplayLabel(label);
        // The identifier is copied, since the view points into the line being read. A field that
        // was not found is remembered as -1 too.
        FKnown.emplace_back(std::string(identifier), index);
        return index;
    }

private:
    std::vector<std::pair<std::string, int>> FKnown;
};

// The level and kind of the last line read.
struct Place
{
    int Level;
    bool ListTop;
};

// What the [WHERE] key n says, checked as the report reader checks it.
std::optional<Line> ReadLine(std::string_view value, int key, const Component &component,
                             FieldCache &fieldOf, const std::optional<Place> &previous)
{
    const Slots slots(value);
    Line line;
    line.Level = slots.Number('5', key);
    const int kind = slots.Number('0', key);
    if (kind == 0) {
        line.ListTop = true;
        line.ListKind = slots.Number('1', key);
        if (line.ListKind < 0 || line.ListKind > 2)
            Fail(ExitInvalid, "list kind out of range at key " + std::to_string(key));
    } else if (kind == 1) {
        const std::string_view field = slots.Get('2');
        const std::string_view value1 = slots.Get('1');
        const std::string_view value2 = slots.Get('4');
        for (const std::string_view text : {field, value1, value2}) {
            if (text.find('\0') != std::string_view::npos)
                Fail(ExitInvalid, "a NUL character at key " + std::to_string(key));
        }
        line.Field = fieldOf.Find(field, component);
        line.Comparison = slots.Number('3', key);
        if (line.Comparison < 0 || line.Comparison > 16)
            Fail(ExitInvalid, "comparison out of range at key " + std::to_string(key));
        if (line.Comparison > 8)
            Fail(ExitFailure, "the comparisons after the first nine are not handled here");
        line.Value1 = value1;
        line.Value2 = value2;
    } else {
        // A line of another kind is passed over, though its level slot must still be a number. The
        // caller counts its key but keeps the previous place, so the next line is checked against
        // the line before it.
        return std::nullopt;
    }
    // The first line must be on level 1. After a list on level 2 the next line must be on level 3
    // exactly, so no list is empty; after a criterion on level 3 it may be on 1, 2 or 3.
    const int deepest = !previous         ? 1
                        : previous->ListTop ? previous->Level + 1
                                          : previous->Level;
    if ((previous && previous->ListTop && line.Level != deepest) || line.Level < 1
        || line.Level > deepest)
        Fail(ExitInvalid, "level out of place at key " + std::to_string(key));
    // Conversion fails on a field that is gone, once the whole file is loaded.
    return line;
}

// A report file as read in one pass: [MISC], the criterion lines written as they came, the
// sort fields.
struct Report
{
    int TopKind = 0;
    std::string TypeName;
    std::vector<std::string> SortFields;
    std::optional<CriteriaWriter> Criteria;
};

Report ReadReport(const Component &component, const std::string &path)
{
    File file(path);
    if (file.Fd() < 0)
        Fail(ExitNotFound, "cannot open " + path);
    // The statement is about as long as the file.
    struct stat status = {};
    // If the size cannot be had, 0 is used and the text simply grows as it is written.
    const std::size_t sizeHint = ::fstat(file.Fd(), &status) == 0 ? std::size_t(status.st_size) : 0;
    LineReader reader(file.Fd());
    Report report;
    std::optional<CriteriaWriter> &criteria = report.Criteria;
    FieldCache fieldOf;
    std::optional<Place> previous;
    // Once a field is missing, lines are still checked but no longer passed to the writer, which
    // would use -1 as an index. An error found later in the file is thus reported ahead of the
    // missing field.
    bool missingField = false;
    bool seenMisc = false;
    bool seenTop = false;
    bool seenType = false;
    bool whereInOrder = true;
    bool sortInOrder = true;
    int whereKey = 0;
    Section section = Section::None;
    std::string_view text;
    bool first = true;
    while (reader.Next(text)) {
        if (first && text.substr(0, 3) == "\xEF\xBB\xBF")
            Fail(ExitFailure, "files in UTF-8 are not handled here");
        first = false;
        if (const std::optional<Section> header = HeaderOf(text)) {
            section = *header;
            if (section == Section::Misc && seenMisc)
                Fail(ExitFailure, "a second [MISC] is not handled here");
            seenMisc = seenMisc || section == Section::Misc;
            if (section == Section::Where && !seenMisc)
                Fail(ExitFailure, "[WHERE] ahead of [MISC] is not handled here");
            if (section == Section::Where && criteria)
                Fail(ExitFailure, "a second [WHERE] is not handled here");
            if (section == Section::Where) {
                // Checked here and not where Top is read, as a writer is about to be built with
                // it. This is also why [MISC] has to come first: the first criterion's text
                // already depends on the kind.
                if (report.TopKind < 0 || report.TopKind > 2)
                    Fail(ExitInvalid, "the top kind is out of range");
                criteria.emplace(component, report.TopKind, sizeHint);
            }
            continue;
        }
        std::string_view key;
        std::string_view value;
        if (section < Section::Misc || !SplitKey(text, key, value))
            continue;
        if (section == Section::Misc) {
            if (EqualAsciiNoCase(key, "ReportType") && !seenType) {
                report.TypeName = Decoded(value);
                seenType = true;
            } else if (EqualAsciiNoCase(key, "Top") && !seenTop) {
                // A Top that is no number counts as 0, while a number outside 0 to 2 is an error
                // later. The first Top and the first ReportType win; repeated keys are ignored.
                report.TopKind = ParseInt(value).value_or(0);
                seenTop = true;
            }
        } else if (section == Section::Where) {
            // Keys must run 0, 1, 2 without a gap. After the first that does not, the rest of the
            // section is skipped and the failure is raised once the file has been read.
            if (!whereInOrder || !IsNumber(key, whereKey)) {
                whereInOrder = false;
                continue;
            }
            std::optional<Line> line = ReadLine(value, whereKey, component, fieldOf, previous);
            ++whereKey;
            if (!line)
                continue;
            missingField = missingField || (!line->ListTop && line->Field < 0);
            previous = Place{line->Level, line->ListTop};
            // The writer copies the values into its text here, before the next call of the reader
            // makes the views in the line invalid.
            if (!missingField)
                criteria->Add(*line);
        } else if (section == Section::OrderBy) {
            if (!sortInOrder || !IsNumber(key, int(report.SortFields.size()))) {
                sortInOrder = false;
                continue;
            }
            if (value.find('\0') != std::string_view::npos)
                Fail(ExitInvalid, "a NUL character in a sort field");
            report.SortFields.push_back(Decoded(value));
        }
    }
    if (!seenMisc)
        Fail(ExitInvalid, "no [MISC] section in " + path);
    if (!whereInOrder || !sortInOrder)
        Fail(ExitFailure, "keys out of order are not handled here");
    // Within the file ReadLine sees to it that a list is followed by a line inside it; a list at
    // the very end has no successor to check and is caught here.
    if (previous && previous->ListTop)
        Fail(ExitInvalid, "a list without lines ends the report");
    // A report without [WHERE] still gets a writer, with no lines and an empty text, so that the
    // callers can use Criteria without testing it.
    if (!criteria) {
        if (report.TopKind < 0 || report.TopKind > 2)
            Fail(ExitInvalid, "the top kind is out of range");
        criteria.emplace(component, report.TopKind, sizeHint);
    }
    if (missingField)
        Fail(ExitInvalid, "a criterion's field is not in Fields");
    // Writes the ending of the last criterion, which has waited for a next line; without this call
    // the text would lack its closing parentheses and line end.
    criteria->Finish();
    return report;
}

// The report type the report names; none for an empty name.
const ReportType *TypeOf(const Component &component, const Report &report)
{
    const ReportType *type = nullptr;
    if (!report.TypeName.empty()) {
        for (const ReportType &candidate : component.ReportTypes) {
            if (candidate.Name == report.TypeName) {
                type = &candidate;
                break;
            }
        }
        if (!type)
            Fail(ExitInvalid, "unknown report type " + report.TypeName);
    }
    return type;
}

// The list must not be empty. A last line that does not end with the separator is left alone, as
// happens to FROM when no table follows it.
void DropTrailing(std::vector<std::string> &lines, std::string_view separator)
{
    std::string &last = lines.back();
    if (last.size() >= separator.size()
        && std::string_view(last).substr(last.size() - separator.size()) == separator)
        last.resize(last.size() - separator.size());
}

bool Contains(const std::vector<std::string_view> &list, std::string_view item)
{
    for (const std::string_view entry : list) {
        if (entry == item)
            return true;
    }
    return false;
}

// The standard dialect's statement is the legacy one only when the tables shown (those of
// the report type, or every table) are linked by the joins between them and the criteria
// use no other table; anything else brings in linking tables or EXISTS subqueries.
void CheckStandardTables(const Component &component, const ReportType *type,
                         const std::vector<std::string_view> &criterionTables)
{
    std::vector<std::string_view> shown;
    for (const std::string &table : component.Tables) {
        bool inType = !type;
        if (type) {
            for (const std::string &f : type->Fields)
                inType = inType || TableOf(f) == table;
        }
        if (inType)
            shown.push_back(table);
    }
    for (const std::string_view table : criterionTables) {
        if (!Contains(shown, table))
            Fail(ExitFailure, "criteria on tables that are not shown are not handled here");
    }
    std::vector<std::string_view> linked;
    if (!shown.empty())
        linked.push_back(shown.front());
    // Adds a table whenever a join has exactly one end among the linked ones, until a pass adds
    // none. For shown tables A, B, C and the joins B-C and A-B, the first pass skips B-C and adds
    // B, the second adds C. The order of the joins therefore does not matter.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto &[field1, field2] : component.Joins) {
            const std::string_view a = TableOf(field1);
            const std::string_view b = TableOf(field2);
            if (!Contains(shown, a) || !Contains(shown, b)
                || Contains(linked, a) == Contains(linked, b))
                continue;
            linked.push_back(Contains(linked, a) ? b : a);
            grown = true;
        }
    }
    if (linked.size() != shown.size())
        Fail(ExitFailure, "shown tables linked through others are not handled here");
}

// SELECT, FROM and the joins of WHERE: the lines ahead of the criteria.
std::vector<std::string> HeadLines(const Component &component, const ReportType *type,
                                   const CriteriaWriter &criteria)
{
    // Needs a finished writer, because the tables of the criteria are known only after the whole
    // file is read. This is why these lines are built last but written first.
    std::vector<std::string> before{"SELECT"};
    if (!type) {
        before.emplace_back("  *");
    } else {
        for (std::size_t c = 0; c < type->Fields.size(); ++c) {
            const std::string &f = type->Fields[c];
            std::string line = "  " + QuotedFieldName(f);
            if (component.DisplayLabels) {
                const int index = component.IndexOfName(f);
                if (index < 0)
                    Fail(ExitFailure, "a report type's field is not in Fields");
                const std::string label =
                    ReplaceInvalidChars(component.Fields[std::size_t(index)].Label);
                line += " AS ";
                // The legacy dialect qualifies the alias with the table, as in AS
                // "CUSTOMER.DB"."Name"; the standard one writes AS "Name".
                if (!component.StandardDialect) {
                    AppendQuoted(line, TableOf(f), '"');
                    line += '.';
                }
                AppendQuoted(line, label, '"');
            }
            if (c + 1 < type->Fields.size())
                line += ", ";
            before.push_back(std::move(line));
        }
    }
    std::vector<std::string_view> criterionTables;
    for (std::size_t f = 0; f < criteria.UsedFields().size(); ++f) {
        if (criteria.UsedFields()[f])
            criterionTables.push_back(TableOf(component.Fields[f].Name));
    }
    if (component.StandardDialect)
        CheckStandardTables(component, type, criterionTables);
    before.emplace_back("FROM");
    std::vector<std::string_view> usedTables;
    for (const std::string &table : component.Tables) {
        bool inType = false;
        if (type) {
            for (const std::string &f : type->Fields)
                inType = inType || TableOf(f) == table;
        }
        // Without a report type all tables are listed. With one, a table needs a shown field or a
        // criterion on it. Going through Tables in their own order keeps the output independent of
        // the order of the criteria.
        if (!type || inType || Contains(criterionTables, table)) {
            std::string line = "  ";
            AppendQuoted(line, table, '"');
            line += ',';
            before.push_back(std::move(line));
            usedTables.push_back(table);
        }
    }
    DropTrailing(before, ",");
    int joinCount = 0;
    for (const auto &[field1, field2] : component.Joins) {
        // A join is written when both of its tables are in FROM, as it would otherwise name a
        // table that the statement does not have.
        if (!Contains(usedTables, TableOf(field1)) || !Contains(usedTables, TableOf(field2)))
            continue;
        if (joinCount++ == 0)
            before.emplace_back("WHERE");
        before.push_back("  (" + QuotedFieldName(field1) + " = " + QuotedFieldName(field2)
                         + ") AND");
    }
    // Each join line ends in AND, which is right as long as criteria follow; without them the last
    // one is taken off. With criteria but no joins, WHERE has not been written yet and is added
    // below.
    if (criteria.Count() == 0 && joinCount > 0)
        DropTrailing(before, " AND");
    if (criteria.Count() > 0 && joinCount == 0)
        before.emplace_back("WHERE");
    return before;
}

// ORDER BY and the sort fields that the report type shows.
std::vector<std::string> OrderByLines(const ReportType *type,
                                      const std::vector<std::string> &sortFields)
{
    std::vector<std::string> after;
    if (type) {
        for (const std::string &field : sortFields) {
            bool shown = false;
            // The match ignores letter case, but the line is written with the sort field's own
            // spelling from the report.
            for (const std::string &column : type->Fields)
                shown = shown || EqualAsciiNoCase(column, field);
            if (shown)
                after.push_back("  " + QuotedFieldName(field) + ",");
        }
        if (!after.empty()) {
            // The heading is put in front only when a sort field is left, so a report whose sort
            // fields are all hidden gets no ORDER BY.
            after.insert(after.begin(), "ORDER BY");
            DropTrailing(after, ",");
        }
    }
    return after;
}

// A write may take just part of the text, to a pipe for example, so the rest is offered again from
// where it stopped. An interrupted call is repeated, and a result of 0 counts as an error, as the
// loop could otherwise run on forever.
void WriteAll(const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            Fail(ExitFailure, "cannot write to standard output");
        done += std::size_t(wrote);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    std::string form;
    std::string dir;
    std::string name;
    bool extra = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--form" && i + 1 < argc)
            form = argv[++i];
        else if (arg == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else if (name.empty())
            name = arg;
        else
            extra = true;
    }
    if (form.empty() || dir.empty() || name.empty() || extra) {
        std::fprintf(stderr, "usage: SqlFloor --form FORM --dir DIR NAME\n");
        return ExitFailure;
    }
    // Paths are formed by plain joining of the directory, the component's name and the number, so
    // the directory must end with a slash.
    if (dir.back() != '/')
        dir += '/';
    try {
        // The component must live until the output is done: the writer in the report refers to it,
        // and type points into its report types.
        const Component component = ReadComponent(form);
        const Report report = ReadReport(component, FindReport(component, dir, name));
        const ReportType *type = TypeOf(component, report);
        std::string head;
        // Head and tail are both complete before the first byte is written, so a report that is
        // refused leaves standard output empty.
        for (const std::string &line : HeadLines(component, type, *report.Criteria))
            (head += line) += '\n';
        std::string tail;
        for (const std::string &line : OrderByLines(type, report.SortFields))
            (tail += line) += '\n';
        // The criteria go out as they were written, without a copy.
        WriteAll(head);
        WriteAll(report.Criteria->Text());
        WriteAll(tail);
        return ExitOk;
    } catch (const Failure &failure) {
        std::fprintf(stderr, "SqlFloor: %s\n", failure.Message.c_str());
        return failure.Status;
    } catch (const std::exception &e) {
        // Reached by errors of the libraries, such as a form property of an unexpected JSON type.
        std::fprintf(stderr, "SqlFloor: %s\n", e.what());
        return ExitFailure;
    }
}
