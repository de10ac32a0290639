/*
 * Cuts an SQL script into statements in one pass from left to right. Each step recognises a
 * comment, a quoted text, a word or a single character and hands its range to Take(), which
 * collects the text and counts lines; a closing semicolon calls Finish() instead. The first words
 * of a statement and the last word seen decide whether a semicolon ends it, as a trigger body
 * holds semicolons of its own.
 */
#include "SqlScript.h"

#include <QStringList>

namespace korvex {

namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// "CREATE TRIGGER", "CREATE TEMP TRIGGER", "CREATE TEMPORARY TRIGGER".
bool StartsTrigger(const QStringList &words)
{
    if (words.size() < 2 || words[0] != u"CREATE")
        return false;
    if (words[1] == u"TRIGGER")
        return true;
    return words.size() >= 3 && (words[1] == u"TEMP" || words[1] == u"TEMPORARY")
           && words[2] == u"TRIGGER";
}

class Splitter
{
public:
    explicit Splitter(const QString &script) : FScript(script) {}

    QList<TSqlStatement> Run()
    {
        const qsizetype n = FScript.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = FScript[i];
            const QChar next = i + 1 < n ? FScript[i + 1] : QChar();
            if (c == u'-' && next == u'-') {
                const qsizetype eol = FScript.indexOf(u'\n', i);
                i = Take(i, eol < 0 ? n : eol, false);
            } else if (c == u'/' && next == u'*') {
                const qsizetype close = FScript.indexOf(QStringLiteral("*/"), i + 2);
                i = Take(i, close < 0 ? n : close + 2, false);
            } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
                const QChar closing = c == u'[' ? QChar(u']') : c;
                // A doubled quote needs no case of its own: 'it''s' is read as two quoted texts
                // side by side, 'it' and 's'.
                const qsizetype close = FScript.indexOf(closing, i + 1);
                i = Take(i, close < 0 ? n : close + 1, true);
                FLastWord.clear();
            } else if (IsWordChar(c)) {
                qsizetype end = i;
                while (end < n && IsWordChar(FScript[end]))
                    ++end;
                const QString word = FScript.mid(i, end - i).toUpper();
                if (FFirstWords.size() < 3)
                    FFirstWords << word;
                i = Take(i, end, true);
                // Blanks and comments leave this word alone, so END, then a blank or a comment,
                // then a semicolon still closes a trigger. Other symbols and quoted text clear it.
                FLastWord = word;
            } else if (c == u';' && (!StartsTrigger(FFirstWords) || FLastWord == u"END")) {
                Finish();
                ++i;
            } else {
                i = Take(i, i + 1, !c.isSpace());
                if (!c.isSpace())
                    FLastWord.clear();
            }
        }
        // The last statement may come without a semicolon.
        Finish();
        return FStatements;
    }

private:
    // Adds script[from, to) to the statement; only `content` begins one.
    qsizetype Take(qsizetype from, qsizetype to, bool content)
    {
        if (content && FCurrent.isEmpty())
            FStart = FLine;
        if (content || !FCurrent.isEmpty())
            FCurrent += QStringView(FScript).mid(from, to - from);
        FLine += int(QStringView(FScript).mid(from, to - from).count(u'\n'));
        return to;
    }

    void Finish()
    {
        const QString text = FCurrent.trimmed();
        if (!text.isEmpty())
            FStatements.append({text, FStart});
        FCurrent.clear();
        FFirstWords.clear();
        FLastWord.clear();
    }

    // A reference, so the script must outlive the Splitter.
    const QString &FScript;
    QList<TSqlStatement> FStatements;
    QString FCurrent;
    QStringList FFirstWords;
    QString FLastWord;
    int FLine = 1;
    int FStart = 1;
};

} // namespace

QList<TSqlStatement> SplitSqlScript(const QString &script)
{
    return Splitter(script).Run();
}

} // namespace korvex
