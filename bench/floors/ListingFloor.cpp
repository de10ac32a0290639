/*
 * Opens numbered files in turn and scans a fixed-size first piece of each for its name, stopping
 * at the first number that cannot be opened. The listing function owns the buffer and makes the
 * system calls; the helpers work on views into that buffer, so a name is converted to a string of
 * its own before the next read overwrites it. A file that yields no name is no error and still
 * takes its place in the list.
 */
#include "ListingFloor.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace korvex::bench {

namespace {

constexpr std::size_t kPiece = 4096;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Setting bit 0x20 maps both cases of an ASCII letter to one value: 'N' (0x4E) and 'n'
        // (0x6E) both give 0x6E. The words searched for consist of letters, which keeps other
        // characters from matching them.
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    }
    return true;
}

// Windows-1252 bytes as UTF-8; the names of the benchmarks are ASCII, the rest is Latin-1.
std::string Utf8Of(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += char(0xC0 | (byte >> 6));
            out += char(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// The value of Name in [MISC] among the lines of text; false when it is not there. Unless
// the text is the whole file, its last line may be cut off and does not count.
bool NameIn(std::string_view text, bool wholeFile, std::string &name)
{
    bool inMisc = false;
    while (!text.empty()) {
        // CR LF ends a line at the CR and leaves an empty line before the LF, which has neither a
        // bracket nor '=' and falls through.
        std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos && !wholeFile)
            return false;
        end = std::min(end, text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::string_view trimmed = Trimmed(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            if (inMisc)
                return false;
            const std::size_t close = trimmed.rfind(']');
            inMisc = close != std::string_view::npos
                && EqualNoCase(Trimmed(trimmed.substr(1, close - 1)), "MISC");
            continue;
        }
        const std::size_t eq = line.find('=');
        if (inMisc && eq != std::string_view::npos
            && EqualNoCase(Trimmed(line.substr(0, eq)), "Name")) {
            name = Utf8Of(line.substr(eq + 1));
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> ListReportNamesFloor(const std::string &dir,
                                              const std::string &component)
{
    std::vector<std::string> names;
    char piece[kPiece];
    for (int n = 1;; ++n) {
        const std::string path = dir + component + std::to_string(n) + ".KXR";
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            break;
        ssize_t got;
        do
            got = ::read(fd, piece, sizeof piece);
        while (got < 0 && errno == EINTR);
        ::close(fd);
        std::string name;
        const std::string_view text(piece, got > 0 ? std::size_t(got) : 0);
        // A read shorter than the buffer is taken as the whole file, so its last line counts even
        // without a line end; an empty file or a failed read falls back to the path.
        if (got <= 0 || !NameIn(text, text.size() < kPiece, name))
            name = path;
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace korvex::bench
