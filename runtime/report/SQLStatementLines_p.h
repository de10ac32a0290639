#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QStringView>

class QIODevice;

namespace korvex {

// Where the lines of one form of a statement go as SQL generation makes them: its criterion
// lines first, one by one, then the clauses ahead of them and after them.
class TSQLStatementLines
{
public:
    virtual ~TSQLStatementLines() = default;
    // Room for count criterion lines, with up to before lines ahead of them and after lines
    // behind them.
    virtual void Reserve(qsizetype before, qsizetype count, qsizetype after) = 0;
    // line is valid during the call only.
    virtual void AddCriterion(QStringView line) = 0;
    // The statement: before, the criterion lines, after.
    virtual void Finish(const QStringList &before, const QStringList &after) = 0;
    // Drops what a failed conversion made.
    virtual void Clear() = 0;
};

// Into a string list, each line exactly as long as it is. The criterion lines go into the
// list that becomes the statement, so that a long statement is neither copied nor moved: it
// starts with room for the lines ahead of the criteria and has room after them.
class TSQLStringListLines final : public TSQLStatementLines
{
public:
    explicit TSQLStringListLines(QStringList &sql);

    void Reserve(qsizetype before, qsizetype count, qsizetype after) override;
    void AddCriterion(QStringView line) override;
    void Finish(const QStringList &before, const QStringList &after) override;
    void Clear() override;

private:
    QStringList &FSql;
    QStringList FLines;
    qsizetype FRoom = 0;
};

// Into a device as UTF-8 text, a line feed after each line. The criterion lines are kept as
// that text until the clauses ahead of them are known: the device gets the statement only
// once it is whole. EFileError when the device does not take all of it.
class TSQLTextLines final : public TSQLStatementLines
{
public:
    explicit TSQLTextLines(QIODevice &out);

    void Reserve(qsizetype before, qsizetype count, qsizetype after) override;
    void AddCriterion(QStringView line) override;
    void Finish(const QStringList &before, const QStringList &after) override;
    void Clear() override;

private:
    void Append(QByteArray &text, QStringView line);
    void Write(const QByteArray &text);

    QIODevice &FOut;
    QStringEncoder FEncoder;
    QByteArray FCriteria;
};

} // namespace korvex
