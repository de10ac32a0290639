#pragma once

#include "core/SQLDialect.h"

#include <QString>
#include <QStringView>

namespace korvex {

// How one dialect writes the pieces of a statement that come from names and values: quoted
// names, string literals and column aliases. Everything else reads the same in every dialect.
class TSQLSyntax
{
public:
    explicit TSQLSyntax(TSQLDialect dialect) : FDialect(dialect) {}

    TSQLDialect Dialect() const { return FDialect; }

    // A table or column name as one quoted identifier.
    void AppendName(QString &out, QStringView name) const;
    QString QuotedName(QStringView name) const;
    // TABLE->FIELD as the table's identifier, ".", the field's identifier.
    QString QuotedFieldName(QStringView identifier) const;
    // The condition of a join between two fields: "(" field1 " = " field2 ")".
    QString JoinCondition(QStringView field1, QStringView field2) const;
    // A value as a string literal that no character of it can end early.
    void AppendLiteral(QString &out, QStringView value) const;
    // The alias of a column: qualified like the column in the legacy dialect, the display
    // label alone as one identifier in the others.
    QString QuotedAlias(QStringView identifier, const QString &displayLabel) const;
    // A value as the pattern of LIKE that matches it as it stands, with "%" before it, after
    // it or both: every "%", "_" and escape character in it escaped. The statement follows
    // it with LikeEscape().
    QString LikePattern(QStringView value, bool anyBefore, bool anyAfter) const;
    // The ESCAPE clause that names the escape character: the same on SQLite, PostgreSQL and
    // MySQL, and no backslash, which MySQL's literals and LIKE's default would take apart.
    static QLatin1String LikeEscape() { return QLatin1String(" ESCAPE '!'"); }
    // A field as LIKE compares it: PostgreSQL has LIKE for text only, so its dialect compares
    // the field's text; the others compare the field, which they turn into text themselves.
    QString LikeOperand(const QString &quotedField) const;
    // Whether the dialect writes what the sentence means: tables linked through others come
    // into FROM with their joins, criteria on tables the statement does not show become
    // EXISTS subqueries, and "is equal to the field" can be written.
    bool IsStandardFamily() const { return FDialect != sdLegacy; }
    // Whether a sort field is written as the report type has it rather than as it was stored:
    // a server that compares identifiers exactly must see the column's own name.
    bool SortsByReportTypeName() const { return FDialect != sdLegacy; }

private:
    TSQLDialect FDialect;
};

} // namespace korvex
