#include "rtl/IniReader_p.h"

#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "rtl/IniLine_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

namespace {

// Translated with the texts of TIniFile, whose reading this is.
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(IniFile)
};

} // namespace

namespace korvex::platform {

namespace {

const char *Find(const char *from, const char *end, char c)
{
    const void *found = std::memchr(from, c, std::size_t(end - from));
    return found ? static_cast<const char *>(found) : end;
}

// Counts the lines of a file piece by piece, as the splitter below cuts them: a line ends with
// CR, LF or CR LF, and a last line without an end counts too.
class TLineCounter
{
public:
    void Add(QByteArrayView piece)
    {
        const char *p = piece.data();
        const char *end = p + piece.size();
        if (p == end)
            return;
        // A CR that ended the last piece was a line end of its own unless an LF follows.
        if (FCrAtEnd && *p != '\n')
            ++FBreaks;
        for (const char *lf = Find(p, end, '\n'); lf != end; lf = Find(lf + 1, end, '\n'))
            ++FBreaks;
        for (const char *cr = Find(p, end, '\r'); cr != end; cr = Find(cr + 1, end, '\r')) {
            if (cr + 1 < end && cr[1] != '\n')
                ++FBreaks;
        }
        FCrAtEnd = end[-1] == '\r';
        FOpenLine = end[-1] != '\r' && end[-1] != '\n';
    }

    qsizetype Lines() const { return FBreaks + (FCrAtEnd || FOpenLine ? 1 : 0); }

private:
    qsizetype FBreaks = 0;
    bool FCrAtEnd = false;
    bool FOpenLine = false;
};

// Cuts the pieces of a file into lines and hands each over without its line end; a line
// that runs across pieces is put together first.
class TLineSplitter
{
public:
    template<typename TTake>
    void Add(QByteArrayView piece, TTake &&take)
    {
        const char *p = piece.data();
        const char *end = p + piece.size();
        if (FSkipLf && p < end) {
            FSkipLf = false;
            if (*p == '\n') {
                ++p;
                ++FBreakBytes;
            }
        }
        // The next LF and CR from p on, found once for all the lines before them.
        const char *lf = nullptr;
        const char *cr = nullptr;
        while (p < end) {
            if (!lf || lf < p)
                lf = Find(p, end, '\n');
            if (!cr || cr < p)
                cr = Find(p, end, '\r');
            const char *lineEnd = cr < lf ? cr : lf;
            if (lineEnd == end) {
                FPending.append(p, end - p);
                return;
            }
            if (!Take(QByteArrayView(p, lineEnd - p), take))
                return;
            p = lineEnd + 1;
            ++FBreakBytes;
            if (*lineEnd == '\r') {
                if (p == end)
                    FSkipLf = true;
                else if (*p == '\n') {
                    ++p;
                    ++FBreakBytes;
                }
            }
        }
    }

    // The last line, when the file does not end with a line end.
    template<typename TTake>
    void Finish(TTake &&take)
    {
        if (!FPending.isEmpty()) {
            take(QByteArrayView(FPending));
            FPending.clear();
        }
    }

    qsizetype BreakBytes() const { return FBreakBytes; }

private:
    template<typename TTake>
    bool Take(QByteArrayView line, TTake &take)
    {
        if (FPending.isEmpty())
            return take(line);
        FPending.append(line);
        const bool more = take(QByteArrayView(FPending));
        FPending.clear();
        return more;
    }

    QByteArray FPending;
    bool FSkipLf = false;
    qsizetype FBreakBytes = 0;
};

} // namespace

void TIniReader::Read(const QString &fileName, const TCodePage &codePage, TVisitor &visitor)
{
    // As TIniFile: a file that is not there holds nothing.
    if (!QFileInfo::exists(fileName)) {
        visitor.Start(0);
        return;
    }
    TRegularFile file(fileName);

    // First the lines are counted, so that whoever keeps them can make room for all at once.
    TLineCounter counter;
    QByteArray head;
    file.Read([&](QByteArrayView piece) {
        if (head.size() < kIniUtf8Mark.size())
            head.append(piece.first(std::min(piece.size(), kIniUtf8Mark.size() - head.size())));
        counter.Add(piece);
        return true;
    });
    visitor.Start(counter.Lines());

    // A file that starts with a UTF-8 byte order mark is UTF-8; only the first mark is one,
    // a second belongs to the text.
    const bool utf8 = head == kIniUtf8Mark;
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless
                               | QStringDecoder::Flag::ConvertInitialBom);
    QString line;
    qsizetype textSize = 0;
    bool inSection = false;
    bool reading = true;
    const auto take = [&](QByteArrayView bytes) {
        if (utf8) {
            line.resize(decoder.requiredSpace(bytes.size()));
            const QChar *end = decoder.appendToBuffer(line.data(), bytes);
            line.truncate(end - line.constData());
            if (decoder.hasError()) {
                throw EEncodingError(
                    TTexts::tr("Cannot read the file '%1': it starts with a UTF-8 byte "
                                   "order mark, but the rest is not UTF-8")
                        .arg(fileName));
            }
        } else {
            codePage.Decode(bytes, line);
        }
        textSize += line.size();
        const TIniLineParts parts = ParseIniLine(QStringView(line));
        if (parts.Kind == TIniLineParts::Section) {
            inSection = true;
            visitor.Section(parts.Name);
        } else if (parts.Kind == TIniLineParts::Key && inSection) {
            reading = visitor.Key(parts.Name, parts.Value);
        }
        return reading;
    };

    TLineSplitter splitter;
    qsizetype skip = utf8 ? kIniUtf8Mark.size() : 0;
    file.Read([&](QByteArrayView piece) {
        const qsizetype skipped = std::min(skip, piece.size());
        skip -= skipped;
        splitter.Add(piece.sliced(skipped), take);
        return reading;
    });
    if (!reading)
        return;
    splitter.Finish(take);
    if (textSize + splitter.BreakBytes() > kIniMaxText)
        throw EFileError(
            TTexts::tr("Cannot read the file '%1': it is too large").arg(fileName));
}

} // namespace korvex::platform
