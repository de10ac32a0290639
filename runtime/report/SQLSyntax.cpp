/*
 * Writes names, values, aliases and LIKE patterns as the chosen dialect reads them. Names and
 * literals both go through one quoting helper that doubles whatever could end the quoted part. The
 * Append methods add to the caller's string, and the others return a new one. The object holds
 * nothing but its dialect, so calls may come in any order.
 */
#include "report/SQLSyntax_p.h"

#include "support/UCommon.h"

namespace korvex {

namespace {

// Appends text enclosed in quote, each quote inside doubled, and, with escape, each escape
// character doubled too, so that the text cannot end the quoted part early.
void AppendQuoted(QString &out, QStringView text, QChar quote, QChar escape = QChar())
{
    out += quote;
    // Text with nothing to double is copied whole. Otherwise O'Neil in single quotes becomes
    // 'O''Neil'.
    if (!text.contains(quote) && (escape.isNull() || !text.contains(escape))) {
        out += text;
    } else {
        for (const QChar c : text) {
            out += c;
            if (c == quote || (!escape.isNull() && c == escape))
                out += c;
        }
    }
    out += quote;
}

// MySQL by default reads double quotes as a string literal, so names need backticks there.
QChar NameQuote(TSQLDialect dialect)
{
    return dialect == sdMySQL ? QChar(u'`') : QChar(u'"');
}

} // namespace

void TSQLSyntax::AppendName(QString &out, QStringView name) const
{
    AppendQuoted(out, name, NameQuote(FDialect));
}

QString TSQLSyntax::QuotedName(QStringView name) const
{
    QString result;
    AppendName(result, name);
    return result;
}

// CUSTOMER->CITY becomes "CUSTOMER"."CITY": the parts are quoted apart, since a point inside one
// pair of quotes would belong to the name.
QString TSQLSyntax::QuotedFieldName(QStringView identifier) const
{
    const qsizetype arrow = identifier.indexOf(QLatin1String("->"));
    QString result;
    result.reserve(identifier.size() + 6);
    AppendName(result, arrow < 0 ? QStringView() : identifier.left(arrow));
    result += u'.';
    AppendName(result, arrow < 0 ? identifier : identifier.mid(arrow + 2));
    return result;
}

QString TSQLSyntax::JoinCondition(QStringView field1, QStringView field2) const
{
    return u'(' + QuotedFieldName(field1) + QLatin1String(" = ") + QuotedFieldName(field2) + u')';
}

void TSQLSyntax::AppendLiteral(QString &out, QStringView value) const
{
    const QChar backslash(u'\\');
    switch (FDialect) {
    case sdMySQL:
        // MySQL by default takes a backslash in a literal as an escape, so it is doubled along
        // with the quote.
        AppendQuoted(out, value, u'\'', backslash);
        return;
    case sdPostgreSQL:
        // An escape string reads backslashes as escapes in every session; a plain literal
        // without a backslash reads the same in every session too.
        if (value.contains(backslash)) {
            // C:\tmp becomes E'C:\\tmp'; the prefix and the doubling belong together.
            out += u'E';
            AppendQuoted(out, value, u'\'', backslash);
            return;
        }
        break;
    case sdLegacy:
    case sdStandard:
        break;
    }
    AppendQuoted(out, value, u'\'');
}

// "50%" with both flags set gives "%50!%%": the outer signs are wildcards, the inner one is plain
// text. Quotes are left as they are, so the result still has to be written with AppendLiteral.
QString TSQLSyntax::LikePattern(QStringView value, bool anyBefore, bool anyAfter) const
{
    QString pattern;
    pattern.reserve(value.size() + 4);
    if (anyBefore)
        pattern += u'%';
    for (const QChar c : value) {
        if (c == u'%' || c == u'_' || c == u'!')
            pattern += u'!';
        pattern += c;
    }
    if (anyAfter)
        pattern += u'%';
    return pattern;
}

QString TSQLSyntax::LikeOperand(const QString &quotedField) const
{
    if (FDialect == sdPostgreSQL)
        return QLatin1String("CAST(") + quotedField + QLatin1String(" AS TEXT)");
    return quotedField;
}

QString TSQLSyntax::QuotedAlias(QStringView identifier, const QString &displayLabel) const
{
    // For CUSTOMER->CITY labelled Town, this gives "Town" in double quotes, or in backticks on
    // MySQL, while the legacy form below gives "CUSTOMER"."Town".
    if (FDialect != sdLegacy)
        return QuotedName(ReplaceInvalidChars(displayLabel));
    const qsizetype arrow = identifier.indexOf(QLatin1String("->"));
    return QuotedName(arrow < 0 ? QStringView() : identifier.left(arrow)) + u'.' + u'"'
        + ReplaceInvalidChars(displayLabel) + u'"';
}

} // namespace korvex
