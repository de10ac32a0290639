/*
 * Collects the lines of a generated statement in one of two forms, a string list or UTF-8 text for
 * a device. The calls come in the order Reserve, AddCriterion for the criterion lines, then Finish
 * with the clauses around them; Clear drops the lines after a failure. Both forms hold the
 * criteria back until Finish, because the clauses ahead of them arrive last.
 */
#include "report/SQLStatementLines_p.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>

namespace {

struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KXReportSql)
};

} // namespace

namespace korvex {

TSQLStringListLines::TSQLStringListLines(QStringList &sql)
    : FSql(sql)
{
}

// Puts before empty lines at the front, so that the criteria are appended behind the room kept for
// the leading clauses.
void TSQLStringListLines::Reserve(qsizetype before, qsizetype count, qsizetype after)
{
    FLines.reserve(before + count + after);
    FLines.resize(before);
    FRoom = before;
}

void TSQLStringListLines::AddCriterion(QStringView line)
{
    FLines.append(line.toString());
}

// before must not have more lines than Reserve was told. With room for 5 and 3 lines given, unused
// is 2: the lines go to places 2 to 4 and the two empty ones in front are removed.
void TSQLStringListLines::Finish(const QStringList &before, const QStringList &after)
{
    const qsizetype unused = FRoom - before.size();
    std::copy(before.cbegin(), before.cend(), FLines.begin() + unused);
    // Removing at the front only moves the start of the list.
    FLines.remove(0, unused);
    FLines << after;
    FSql.swap(FLines);
}

void TSQLStringListLines::Clear()
{
    FSql.clear();
    FLines.clear();
}

TSQLTextLines::TSQLTextLines(QIODevice &out)
    : FOut(out)
    , FEncoder(QStringEncoder::Utf8)
{
}

// The text grows by doubling: its length is not known before.
void TSQLTextLines::Reserve(qsizetype, qsizetype, qsizetype) {}

void TSQLTextLines::AddCriterion(QStringView line)
{
    Append(FCriteria, line);
}

void TSQLTextLines::Finish(const QStringList &before, const QStringList &after)
{
    QByteArray text;
    for (const QString &line : before)
        Append(text, line);
    Write(text);
    Write(FCriteria);
    FCriteria.clear();
    text.clear();
    for (const QString &line : after)
        Append(text, line);
    Write(text);
}

void TSQLTextLines::Clear()
{
    FCriteria.clear();
}

// Encodes straight into the room at the end of text: no array per line.
void TSQLTextLines::Append(QByteArray &text, QStringView line)
{
    const qsizetype at = text.size();
    // The most bytes the line can take as UTF-8, plus one for the line feed; the real end is known
    // after encoding and the rest is cut off.
    const qsizetype room = FEncoder.requiredSpace(line.size()) + 1;
    if (text.capacity() - at < room)
        text.reserve(std::max(2 * text.capacity(), at + room));
    text.resize(at + room);
    char *end = FEncoder.appendToBuffer(text.data() + at, line);
    *end++ = '\n';
    text.truncate(end - text.constData());
}

void TSQLTextLines::Write(const QByteArray &text)
{
    // A short count is a failure as much as -1 is, since part of a statement is of no use.
    if (FOut.write(text) != text.size())
        throw platform::EFileError(
            TTexts::tr("Cannot write the SQL text: %1").arg(FOut.errorString()));
}

} // namespace korvex
