// SQL generation of a report: one SELECT statement, a clause keyword or one item per line.

#include "report/KXReport.h"

#include "core/Korvex.h"
#include "rtl/MessageHook.h"
#include "rtl/Exception.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"
#include "support/UCommon.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace korvex {

namespace {

const QString kIndent = QStringLiteral("  ");

// Appends text enclosed in quote, each quote inside doubled so that the text cannot end
// the quoted part early.
void AppendQuoted(QString &out, QStringView text, QChar quote)
{
    out += quote;
    if (!text.contains(quote)) {
        out += text;
    } else {
        for (const QChar c : text) {
            out += c;
            if (c == quote)
                out += c;
        }
    }
    out += quote;
}

QString QuotedName(QStringView name)
{
    QString result;
    AppendQuoted(result, name, u'"');
    return result;
}

// TABLE->FIELD as "TABLE"."FIELD".
QString QuotedFieldName(const QString &identifier)
{
    const qsizetype arrow = identifier.indexOf(QLatin1String("->"));
    const QStringView id(identifier);
    QString result;
    result.reserve(identifier.size() + 6);
    AppendQuoted(result, arrow < 0 ? QStringView() : id.left(arrow), u'"');
    result += u'.';
    AppendQuoted(result, arrow < 0 ? id : id.mid(arrow + 2), u'"');
    return result;
}

// The alias of a column. The legacy form is qualified like the column,
// "TABLE"."Display label", which SQLite and PostgreSQL refuse; the standard form is the display
// label alone as one identifier.
QString QuotedAlias(const QString &identifier, const QString &displayLabel, TSQLDialect dialect)
{
    if (dialect == sdStandard)
        return QuotedName(ReplaceInvalidChars(displayLabel));
    return QuotedName(TableOfField(identifier)) + u'.' + u'"' + ReplaceInvalidChars(displayLabel)
        + u'"';
}

// The unset placeholder stands for NULL.
bool IsUnset(const QString &value)
{
    return value == kUnsetValue;
}

// Writes a value: as a string literal, or, when the statement binds its values, as a
// placeholder with the value appended to params in the order of the text.
void AppendValue(QString &out, const QString &value, QVariantList *params)
{
    if (params) {
        out += u'?';
        params->append(value);
    } else {
        AppendQuoted(out, value, u'\'');
    }
}

// A report repeats the same few captions on every line: each look-up of one conversion is
// made once per distinct text.
class TMemo
{
public:
    template<class Find>
    qsizetype Lookup(const QString &key, Find find)
    {
        const auto it = FCache.constFind(key);
        if (it != FCache.constEnd())
            return *it;
        const qsizetype value = find(key);
        FCache.insert(key, value);
        return value;
    }

private:
    QHash<QString, qsizetype> FCache;
};

// Drops the separator that follows the last item of a clause.
void DropTrailing(QStringList &sql, QLatin1String separator)
{
    QString &last = sql.last();
    if (last.endsWith(separator))
        last.chop(separator.size());
}

// The top line serves as the bottom of the open-list stack while the statement is written:
// level 0 and the top sentence's kind. It is put back on every way out.
class TTopLineAsBottom
{
public:
    TTopLineAsBottom(TKXListTop &topLine, const QString &kind)
        : FTopLine(topLine)
        , FCaption(topLine.ValueLbl.Caption())
    {
        FTopLine.Level = 0;
        FTopLine.ValueLbl.SetCaption(kind);
    }
    ~TTopLineAsBottom()
    {
        FTopLine.Level = 1;
        FTopLine.ValueLbl.SetCaption(FCaption);
    }
    TTopLineAsBottom(const TTopLineAsBottom &) = delete;
    TTopLineAsBottom &operator=(const TTopLineAsBottom &) = delete;

private:
    TKXListTop &FTopLine;
    QString FCaption;
};

// Appends the comparison part of a criterion, from the space before the operator to the
// criterion's own ")".
void AppendComparison(QString &text, const TKXCriterion &criterion, qsizetype index,
                      QVariantList *params)
{
    const QString &value1 = criterion.ValueLbl.Caption();
    const QString &value2 = criterion.Value2Lbl.Caption();
    const bool range = index == cmpBetween || index == cmpNotBetween;
    if (IsUnset(value1) || (range && IsUnset(value2))) {
        text += QLatin1String(" IS NULL)");
        return;
    }
    switch (index) {
    case cmpEqual: text += QLatin1String(" = "); break;
    case cmpLess: text += QLatin1String(" < "); break;
    case cmpLessOrEqual: text += QLatin1String(" <= "); break;
    case cmpGreater: text += QLatin1String(" > "); break;
    case cmpGreaterOrEqual: text += QLatin1String(" >= "); break;
    case cmpNotEqual: text += QLatin1String(" <> "); break;
    case cmpBetween: text += QLatin1String(" BETWEEN "); break;
    case cmpNotBetween: text += QLatin1String(" NOT BETWEEN "); break;
    case cmpNull: text += QLatin1String(" IS NULL)"); return;
    default: return;
    }
    AppendValue(text, value1, params);
    if (range) {
        text += QLatin1String(" AND ");
        AppendValue(text, value2, params);
    }
    text += u')';
}

// Writes the criterion lines of a report, one per criterion, and notes which fields they
// use. The open-list stack starts with the top line, which stands for the top sentence.
void WriteCriteria(const TKXReport &report, const TKXFields &fields, const QStringList &listKinds,
                   const QStringList &comparisons, QStringList &out, std::vector<bool> &usedFields,
                   QVariantList *params)
{
    TMemo kinds;
    TMemo comparisonIndexes;
    TMemo fieldIndexes;
    std::vector<QString> quotedFields(std::size_t(fields.Count()));
    usedFields.assign(std::size_t(fields.Count()), false);
    const auto kindOf = [&](const TKXLine *list) {
        return kinds.Lookup(list->ValueLbl.Caption(), [&listKinds](const QString &kind) {
            return platform::IndexOfText(listKinds, kind);
        });
    };
    const auto openingOf = [](qsizetype kind) {
        return kind == lkNone ? QLatin1String("(NOT (") : QLatin1String("(");
    };

    // The open lists, innermost last, with their kinds; the lines are not owned.
    struct TOpenList
    {
        const TKXLine *Line;
        qsizetype Kind;
    };
    const TKXLine *bottom = report.TopLine();
    std::vector<TOpenList> open{{bottom, kindOf(bottom)}};
    QString opening = openingOf(open.back().Kind);
    QString closing;
    const int last = report.Count() - 1;
    const TKXLine *next = last >= 0 ? report.Get(0) : nullptr;
    for (int i = 0; i <= last; ++i) {
        const TKXLine *line = next;
        next = i < last ? report.Get(i + 1) : nullptr;

        // Close, on this line already, every list that the next line is outside of.
        if (next) {
            const int nextLevel = next->Level;
            const int topLevel = open.back().Line->Level;
            if (nextLevel < topLevel + 1) {
                closing += QString(topLevel - nextLevel + 1, u')');
                while (open.size() > 1 && open.back().Line->Level >= nextLevel) {
                    if (open.back().Kind == lkNone)
                        closing += u')';
                    open.pop_back();
                }
            }
        } else {
            closing += QString(open.back().Line->Level, u')');
            for (const TOpenList &list : open) {
                if (list.Kind == lkNone)
                    closing += u')';
            }
        }

        if (line->IsListTop()) {
            open.push_back({line, kindOf(line)});
            opening += openingOf(open.back().Kind);
            continue;
        }

        const auto *criterion = static_cast<const TKXCriterion *>(line);
        const qsizetype f = fieldIndexes.Lookup(
            criterion->FieldLbl.Caption(),
            [&fields](const QString &label) { return fields.IndexOfDisplayLabel(label); });
        if (f < 0) {
            // A field removed since the report was saved: the report cannot be converted.
            platform::ShowMessage(
                FmtLoadStr(sFieldsNotInFields, {QStringLiteral("\r"), QStringLiteral("\r")}));
            throw platform::EAbort();
        }
        usedFields[std::size_t(f)] = true;
        QString &quoted = quotedFields[std::size_t(f)];
        if (quoted.isEmpty())
            quoted = QuotedFieldName(fields.Items(int(f))->Name());

        QString text;
        text.reserve(kIndent.size() + opening.size() + quoted.size() + closing.size()
                     + criterion->ValueLbl.Caption().size()
                     + criterion->Value2Lbl.Caption().size() + 32);
        text += kIndent;
        text += opening;
        text += u'(';
        text += quoted;
        // One more space of indentation per open list.
        opening.fill(u' ', open.back().Line->Level + 1);
        const qsizetype comparison = comparisonIndexes.Lookup(
            criterion->ComparisonLbl.Caption(), [&comparisons](const QString &compare) {
                return platform::IndexOfText(comparisons, compare);
            });
        AppendComparison(text, *criterion, comparison, params);
        if (next) {
            text += closing;
            switch (open.back().Kind) {
            case lkAll: text += QLatin1String(" AND"); break;
            case lkAny:
            case lkNone: text += QLatin1String(" OR"); break;
            default: break;
            }
        } else {
            closing += u')';
            text += closing;
        }
        out << text;
        closing.clear();
    }
}

// The clauses of the statement, in order.
void WriteStatement(const TKXReport &report, QStringList &sql, const QStringList &listKinds,
                    const QStringList &comparisons, const TKorvex &component,
                    QVariantList *params)
{
    const TKXReportType *reportType = report.RepType;
    const TKXFields &fields = *component.Fields();

    sql << QStringLiteral("SELECT");
    if (!reportType) {
        sql << QStringLiteral("  *");
    } else {
        const QStringList &columns = reportType->Fields();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString &f = columns.at(c);
            QString line = kIndent + QuotedFieldName(f);
            if (component.DisplayLabels()) {
                // A report-type field missing from Fields raises the list index error.
                line += QLatin1String(" AS ")
                    + QuotedAlias(f, fields.Items(fields.IndexOfName(f))->DisplayLabel(),
                                  component.SQLDialect());
            }
            if (c + 1 < columns.size())
                line += QLatin1String(", ");
            sql << line;
        }
    }

    // The criteria are written in the same pass that finds their tables (what InWHERE
    // answers per table), so a report is read once whatever the number of tables.
    QStringList criteria;
    std::vector<bool> usedFields;
    // Only criteria hold values, so their placeholders come in the order of the text.
    WriteCriteria(report, fields, listKinds, comparisons, criteria, usedFields, params);
    QSet<QString> criterionTables;
    for (std::size_t f = 0; f < usedFields.size(); ++f) {
        if (usedFields[f])
            criterionTables.insert(TableOfField(fields.Items(int(f))->Name()));
    }

    sql << QStringLiteral("FROM");
    QSet<QString> usedTables;
    for (const QString &table : component.Tables()) {
        if (!reportType || report.InRepType(table) || criterionTables.contains(table)) {
            sql << kIndent + QuotedName(table) + u',';
            usedTables.insert(table);
        }
    }
    DropTrailing(sql, QLatin1String(","));

    int joinCount = 0;
    const TKXJoins &joins = *component.Joins();
    for (int j = 0; j < joins.Count(); ++j) {
        const TKXJoin &join = *joins.Items(j);
        // Both ends of the join must lie in tables of FROM, by the table part of their
        // identifiers: "A.DB" inside "AA.DB->N" is no match.
        if (!usedTables.contains(TableOfField(join.Field1()))
            || !usedTables.contains(TableOfField(join.Field2())))
            continue;
        if (joinCount == 0)
            sql << QStringLiteral("WHERE");
        sql << kIndent + u'(' + QuotedFieldName(join.Field1()) + QLatin1String(" = ")
                + QuotedFieldName(join.Field2()) + QLatin1String(") AND");
        ++joinCount;
    }
    if (report.Count() == 0 && joinCount > 0)
        DropTrailing(sql, QLatin1String(" AND"));

    if (report.Count() > 0) {
        if (joinCount == 0)
            sql << QStringLiteral("WHERE");
        sql << criteria;
    }

    if (!report.SortFields.isEmpty() && reportType) {
        // Only fields shown by the report type can be sorted on. Without a report type
        // there is no list to check the sort fields against, so they are left out.
        const QStringList &columns = reportType->Fields();
        QStringList sortLines;
        for (const QString &field : std::as_const(report.SortFields)) {
            if (platform::IndexOfText(columns, field) >= 0)
                sortLines << kIndent + QuotedFieldName(field) + u',';
        }
        if (!sortLines.isEmpty()) {
            sql << QStringLiteral("ORDER BY") << sortLines;
            DropTrailing(sql, QLatin1String(","));
        }
    }
}

} // namespace

namespace {

bool Convert(TKXReport &report, QStringList &sql, QVariantList *params, int topKind,
             const QStringList &listKinds, const QStringList &comparisons,
             const TKorvex &component)
{
    sql.clear();
    if (params)
        params->clear();
    if (topKind < 0 || topKind >= listKinds.size())
        platform::ListIndexError(topKind);
    TTopLineAsBottom bottom(*report.TopLine(), listKinds.at(topKind));
    try {
        WriteStatement(report, sql, listKinds, comparisons, component, params);
    } catch (...) {
        // Nothing half-written: a failed conversion leaves no text and no values.
        sql.clear();
        if (params)
            params->clear();
        throw;
    }
    return true;
}

} // namespace

bool TKXReport::VisualToSQL(QStringList &sql, int topKind, const QStringList &listKinds,
                            const QStringList &comparisons, const TKorvex &component)
{
    return Convert(*this, sql, nullptr, topKind, listKinds, comparisons, component);
}

bool TKXReport::VisualToSQL(QStringList &sql, QVariantList &params, int topKind,
                            const QStringList &listKinds, const QStringList &comparisons,
                            const TKorvex &component)
{
    return Convert(*this, sql, &params, topKind, listKinds, comparisons, component);
}

bool TKXReport::InRepType(const QString &table) const
{
    if (!RepType)
        return false;
    for (const QString &field : RepType->Fields()) {
        if (TableOfField(field) == table)
            return true;
    }
    return false;
}

bool TKXReport::InWHERE(const QString &table, const TKorvex &component) const
{
    const TKXFields &fields = *component.Fields();
    for (const auto &line : FLines) {
        if (line->IsListTop())
            continue;
        const auto &criterion = static_cast<const TKXCriterion &>(*line);
        const int f = fields.IndexOfDisplayLabel(criterion.FieldLbl.Caption());
        if (f >= 0 && TableOfField(fields.Items(f)->Name()) == table)
            return true;
    }
    return false;
}

bool TKXReport::SQLToVisual(QObject *dlg)
{
    Q_UNUSED(dlg);
    return false;
}

} // namespace korvex
