// SQL generation of a report: one SELECT statement, a clause keyword or one item per line.

#include "report/JoinPath_p.h"
#include "report/KXReport.h"
#include "report/KXReport_p.h"
#include "report/KXReportSql_p.h"
#include "report/SQLStatementLines_p.h"
#include "report/SQLSyntax_p.h"
#include "report/StatementTables_p.h"
#include "report/ValueList.h"

#include "core/Korvex.h"
#include "rtl/Exception.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"
#include "support/UCommon.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace korvex {

namespace {

const QString kIndent = QStringLiteral("  ");

// The unset placeholder stands for NULL.
bool IsUnset(const QString &value)
{
    return value == kUnsetValue;
}

// Writes a value: as a string literal, or, when the statement binds its values, as a
// placeholder with the value appended to params in the order of the text.
void AppendValue(QString &out, const QString &value, QVariantList *params,
                 const TSQLSyntax &syntax)
{
    if (params) {
        out += u'?';
        params->append(value);
    } else {
        syntax.AppendLiteral(out, value);
    }
}

// The position of a criterion's field among the component's fields. A line that was loaded
// or edited shares its identifier's text with the field's Name, so the text itself finds it;
// any other identifier is looked up once.
class TFieldFinder
{
public:
    explicit TFieldFinder(const TKXFields &fields)
        : FFields(fields)
    {
        FShared.reserve(fields.Count());
        for (int i = 0; i < fields.Count(); ++i) {
            const QChar *text = fields.Items(i)->Name().constData();
            if (!FShared.contains(text))
                FShared.insert(text, i);
        }
    }

    int IndexOf(const QString &identifier)
    {
        const auto shared = FShared.constFind(identifier.constData());
        if (shared != FShared.constEnd()
            && FFields.Items(*shared)->Name().size() == identifier.size())
            return *shared;
        const auto known = FOthers.constFind(identifier);
        if (known != FOthers.constEnd())
            return *known;
        const int index = FFields.IndexOfName(identifier);
        FOthers.insert(identifier, index);
        return index;
    }

private:
    const TKXFields &FFields;
    QHash<const QChar *, int> FShared;
    QHash<QString, int> FOthers;
};

// Drops the separator that follows the last item of a clause.
void DropTrailing(QStringList &sql, QLatin1String separator)
{
    QString &last = sql.last();
    if (last.endsWith(separator))
        last.chop(separator.size());
}

// The value list of "is one of" and "is not one of": "(", the values, ")".
void AppendValueList(QString &text, const QString &values, QVariantList *params,
                     const TSQLSyntax &syntax)
{
    text += u'(';
    const QStringList items = SplitValueList(values);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += QLatin1String(", ");
        AppendValue(text, items.at(i), params, syntax);
    }
    text += u')';
}

// Appends the condition of a criterion in its own parentheses: "(", the field, the
// comparison with what it compares with, ")". secondField is the quoted field of "is equal
// to the field".
void AppendCondition(QString &text, const TKXCriterion &criterion, const QString &field,
                     const QString &secondField, QVariantList *params, const TSQLSyntax &syntax)
{
    text += u'(';
    if (criterion.Comparison == cmpNotNull) {
        text += field;
        text += QLatin1String(" IS NOT NULL)");
        return;
    }
    const QString &value1 = criterion.Value1;
    const QString &value2 = criterion.Value2;
    const bool range = criterion.UsesSecondValue();
    if (IsUnset(value1) || (range && IsUnset(value2))) {
        text += field;
        text += QLatin1String(" IS NULL)");
        return;
    }
    switch (criterion.Operand()) {
    case TOperand::Text: {
        const TComparison comparison = criterion.Comparison;
        text += syntax.LikeOperand(field);
        text += comparison == cmpNotContains ? QLatin1String(" NOT LIKE ")
                                             : QLatin1String(" LIKE ");
        AppendValue(text,
                    syntax.LikePattern(value1, comparison != cmpBeginsWith,
                                       comparison != cmpEndsWith),
                    params, syntax);
        text += TSQLSyntax::LikeEscape();
        text += u')';
        return;
    }
    case TOperand::Values:
        text += field;
        text += criterion.Comparison == cmpNotOneOf ? QLatin1String(" NOT IN ")
                                                    : QLatin1String(" IN ");
        AppendValueList(text, value1, params, syntax);
        text += u')';
        return;
    case TOperand::Field:
        text += field;
        text += QLatin1String(" = ");
        text += secondField;
        text += u')';
        return;
    case TOperand::None:
        text += field;
        text += QLatin1String(" IS NULL)");
        return;
    case TOperand::Value:
        break;
    }
    text += field;
    switch (criterion.Comparison) {
    case cmpEqual: text += QLatin1String(" = "); break;
    case cmpLess: text += QLatin1String(" < "); break;
    case cmpLessOrEqual: text += QLatin1String(" <= "); break;
    case cmpGreater: text += QLatin1String(" > "); break;
    case cmpGreaterOrEqual: text += QLatin1String(" >= "); break;
    case cmpNotEqual: text += QLatin1String(" <> "); break;
    case cmpBetween: text += QLatin1String(" BETWEEN "); break;
    case cmpNotBetween: text += QLatin1String(" NOT BETWEEN "); break;
    default: return;
    }
    AppendValue(text, value1, params, syntax);
    if (range) {
        text += QLatin1String(" AND ");
        AppendValue(text, value2, params, syntax);
    }
    text += u')';
}

// One form of the statement: the literal one (no Params), or the one with placeholders whose
// values go to Params.
struct TStatementForm
{
    TSQLStatementLines *Lines;
    QVariantList *Params;
};

// Writes the criterion lines of a report, one per criterion and form, and notes which fields
// they use. Every form is written in the same pass: a long report does not fit the caches,
// and reading its lines costs more than writing the texts. The open-list stack starts with
// the top sentence, on level 0.
void WriteCriteria(const TKXReport &report, qsizetype topKind, const TKXFields &fields,
                   std::span<const TStatementForm> forms, std::vector<bool> &usedFields,
                   const TSQLSyntax &syntax, TStatementTables *standard)
{
    TFieldFinder finder(fields);
    std::vector<QString> quotedFields(std::size_t(fields.Count()));
    // A criterion's wrapping by its field, for the criteria that compare with no field.
    std::vector<const std::pair<QString, QString> *> wrappingOfField(
        std::size_t(fields.Count()), nullptr);
    usedFields.assign(std::size_t(fields.Count()), false);
    const auto openingOf = [](qsizetype kind) {
        return kind == lkNone ? QLatin1String("(NOT (") : QLatin1String("(");
    };

    // The open lists, innermost last.
    struct TOpenList
    {
        int Level;
        qsizetype Kind;
    };
    std::vector<TOpenList> open{{0, topKind}};
    QString opening = openingOf(topKind);
    QString closing;
    QString head;
    // Each line is made here and handed over: its form keeps it as long as it is.
    QString text;
    const std::span<const TKXLineVariant> lines = report.Lines();
    const std::size_t count = lines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TKXLineVariant &line = lines[i];
        const TKXLine *next = i + 1 < count ? &LineOf(lines[i + 1]) : nullptr;

        // Close, on this line already, every list that the next line is outside of.
        if (next) {
            const int nextLevel = next->Level;
            const int topLevel = open.back().Level;
            if (nextLevel < topLevel + 1) {
                closing += QString(topLevel - nextLevel + 1, u')');
                while (open.size() > 1 && open.back().Level >= nextLevel) {
                    if (open.back().Kind == lkNone)
                        closing += u')';
                    open.pop_back();
                }
            }
        } else {
            closing += QString(open.back().Level, u')');
            for (const TOpenList &list : open) {
                if (list.Kind == lkNone)
                    closing += u')';
            }
        }

        if (const auto *list = std::get_if<TKXListTop>(&line)) {
            open.push_back({list->Level, list->Kind});
            opening += openingOf(list->Kind);
            continue;
        }

        const TKXCriterion &criterion = std::get<TKXCriterion>(line);
        // The position of a field of the criterion (its own, or the second field of "is equal
        // to the field") in Fields, which it must still be in.
        const auto fieldIndex = [&](const QString &identifier) {
            const int f = finder.IndexOf(identifier);
            if (f < 0) {
                // A field removed since the report was saved: the report cannot be converted.
                throw EInvalidReport(FmtLoadStr(sFieldsNotInFields,
                                                {QStringLiteral("\r"), QStringLiteral("\r")}));
            }
            usedFields[std::size_t(f)] = true;
            return std::size_t(f);
        };
        const auto quotedField = [&](std::size_t f) -> const QString & {
            QString &quoted = quotedFields[f];
            if (quoted.isEmpty())
                quoted = syntax.QuotedFieldName(fields.Items(int(f))->Name());
            return quoted;
        };
        const std::size_t f = fieldIndex(criterion.Field);
        const QString &quoted = quotedField(f);
        const bool comparesFields =
            criterion.Operand() == TOperand::Field && !IsUnset(criterion.Value1);
        if (criterion.Operand() == TOperand::Field && !syntax.IsStandardFamily())
            throw EInvalidReport(FmtLoadStr(sNeedsStandardDialect, {LoadStr(sIsEqualToTheField)}));
        const QString &quotedSecond =
            comparesFields ? quotedField(fieldIndex(criterion.Value1)) : quoted;
        static const std::pair<QString, QString> unwrapped;
        const std::pair<QString, QString> *wrapped = &unwrapped;
        if (standard && comparesFields) {
            const QString secondTable = TableOfField(criterion.Value1);
            wrapped = &standard->Wrapping(TableOfField(criterion.Field), &secondTable);
        } else if (standard) {
            if (!wrappingOfField[f])
                wrappingOfField[f] = &standard->Wrapping(TableOfField(criterion.Field), nullptr);
            wrapped = wrappingOfField[f];
        }
        const std::pair<QString, QString> &wrapping = *wrapped;

        head.truncate(0);
        head += kIndent;
        head += opening;
        // One more space of indentation per open list.
        opening.fill(u' ', open.back().Level + 1);
        QLatin1String joiner;
        if (next) {
            switch (open.back().Kind) {
            case lkAll: joiner = QLatin1String(" AND"); break;
            case lkAny:
            case lkNone: joiner = QLatin1String(" OR"); break;
            default: break;
            }
        } else {
            closing += u')';
        }
        for (const TStatementForm &form : forms) {
            text.truncate(0);
            text += head;
            text += wrapping.first;
            AppendCondition(text, criterion, quoted, quotedSecond, form.Params, syntax);
            text += wrapping.second;
            text += closing;
            text += joiner;
            form.Lines->AddCriterion(text);
        }
        closing.clear();
    }
}

// The clauses of the statement, in order, in every form.
void WriteStatement(const TKXReport &report, std::span<const TStatementForm> forms,
                    qsizetype topKind, const TKorvex &component)
{
    const TKXReportType *reportType = report.RepType();
    const TKXFields &fields = *component.Fields();
    const TSQLSyntax syntax(component.SQLDialect());

    // The clauses around the criteria read the same in every form.
    QStringList before;
    before << (reportType && reportType->Distinct() ? QStringLiteral("SELECT DISTINCT")
                                                    : QStringLiteral("SELECT"));
    if (!reportType) {
        before << QStringLiteral("  *");
    } else {
        const QStringList &columns = reportType->Fields();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString &f = columns.at(c);
            QString line = kIndent + syntax.QuotedFieldName(f);
            if (component.DisplayLabels()) {
                // A report-type field missing from Fields raises the list index error.
                line += QLatin1String(" AS ")
                    + syntax.QuotedAlias(f, fields.Items(fields.IndexOfName(f))->DisplayLabel());
            }
            if (c + 1 < columns.size())
                line += QLatin1String(", ");
            before << line;
        }
    }

    // The criteria are written in the same pass that finds their tables (what InWHERE
    // answers per table), so a report is read once whatever the number of tables.
    // Each form's criteria list becomes its statement, so that a long statement is neither
    // copied nor moved: it starts with room for the lines ahead of the criteria (SELECT, the
    // columns, FROM, the tables, WHERE, the joins) and has room after them for ORDER BY and
    // the sort fields.
    const qsizetype columnCount = reportType ? reportType->Fields().size() : 1;
    const qsizetype roomBefore = 3 + std::max<qsizetype>(columnCount, 1)
        + component.Tables().size() + component.Joins()->Count();
    const qsizetype roomAfter = 1 + report.SortFields().size();
    for (const TStatementForm &form : forms)
        form.Lines->Reserve(roomBefore, report.Count(), roomAfter);
    std::vector<bool> usedFields;
    // The standard dialects know their FROM before the criteria: the tables shown and those
    // that link them.
    std::optional<TStatementTables> standard;
    if (syntax.IsStandardFamily())
        standard.emplace(component, report, syntax);
    // Only criteria hold values, so their placeholders come in the order of the text.
    WriteCriteria(report, topKind, fields, forms, usedFields, syntax,
                  standard ? &*standard : nullptr);

    before << QStringLiteral("FROM");
    int joinCount = 0;
    const auto addJoin = [&](const QString &condition) {
        if (joinCount == 0)
            before << QStringLiteral("WHERE");
        before << kIndent + condition + QLatin1String(" AND");
        ++joinCount;
    };
    if (standard) {
        const TJoinPath &path = standard->Path();
        for (int t = 0; t < path.Tables().size(); ++t) {
            if (standard->From()[std::size_t(t)])
                before << kIndent + syntax.QuotedName(path.Tables().at(t)) + u',';
        }
        DropTrailing(before, QLatin1String(","));
        for (const int j : path.JoinsOf(standard->From()))
            addJoin(standard->JoinCondition(j));
    } else {
        QSet<QString> criterionTables;
        for (std::size_t f = 0; f < usedFields.size(); ++f) {
            if (usedFields[f])
                criterionTables.insert(TableOfField(fields.Items(int(f))->Name()));
        }
        QSet<QString> usedTables;
        for (const QString &table : component.Tables()) {
            if (!reportType || report.InRepType(table) || criterionTables.contains(table)) {
                before << kIndent + syntax.QuotedName(table) + u',';
                usedTables.insert(table);
            }
        }
        DropTrailing(before, QLatin1String(","));

        const TKXJoins &joins = *component.Joins();
        for (int j = 0; j < joins.Count(); ++j) {
            const TKXJoin &join = *joins.Items(j);
            // Both ends of the join must lie in tables of FROM, by the table part of their
            // identifiers: "A.DB" inside "AA.DB->N" is no match.
            if (!usedTables.contains(TableOfField(join.Field1()))
                || !usedTables.contains(TableOfField(join.Field2())))
                continue;
            addJoin(syntax.JoinCondition(join.Field1(), join.Field2()));
        }
    }
    if (report.Count() == 0 && joinCount > 0)
        DropTrailing(before, QLatin1String(" AND"));
    if (report.Count() > 0 && joinCount == 0)
        before << QStringLiteral("WHERE");

    QStringList after;
    if (!report.SortFields().isEmpty() && reportType) {
        // Only fields shown by the report type can be sorted on. Without a report type
        // there is no list to check the sort fields against, so they are left out.
        const QStringList &columns = reportType->Fields();
        for (const QString &field : std::as_const(report.SortFields())) {
            const qsizetype column = platform::IndexOfText(columns, field);
            if (column < 0)
                continue;
            // The match ignores letter case; a server that compares identifiers exactly
            // must see the column as the select list names it.
            const QString &written = syntax.SortsByReportTypeName() ? columns.at(column) : field;
            after << kIndent + syntax.QuotedFieldName(written)
                    + (report.SortsDescending(field) ? QLatin1String(" DESC,")
                                                     : QLatin1String(","));
        }
        if (!after.isEmpty()) {
            after.prepend(QStringLiteral("ORDER BY"));
            DropTrailing(after, QLatin1String(","));
        }
    }

    for (const TStatementForm &form : forms)
        form.Lines->Finish(before, after);
}

// Fills every form with the statement of the report, or, when that fails, leaves every form
// empty.
void Convert(const TKXReport &report, std::span<const TStatementForm> forms, int topKind,
             const QStringList &listKinds, const TKorvex &component)
{
    const auto clear = [forms] {
        for (const TStatementForm &form : forms) {
            form.Lines->Clear();
            if (form.Params)
                form.Params->clear();
        }
    };
    clear();
    if (topKind < 0 || topKind >= listKinds.size())
        platform::ListIndexError(topKind);
    try {
        WriteStatement(report, forms, topKind, component);
    } catch (...) {
        // Nothing half-written: a failed conversion leaves no text and no values.
        clear();
        throw;
    }
}

} // namespace

void VisualToBothSQL(const TKXReport &report, QStringList &sql, QStringList &boundSql,
                     QVariantList &params, int topKind, const QStringList &listKinds,
                     const QStringList &comparisons, const TKorvex &component)
{
    Q_UNUSED(comparisons);
    TSQLStringListLines literal(sql);
    TSQLStringListLines bound(boundSql);
    const std::array<TStatementForm, 2> forms{{{&literal, nullptr}, {&bound, &params}}};
    Convert(report, forms, topKind, listKinds, component);
}

void VisualToSQLText(const TKXReport &report, QIODevice &out, int topKind,
                     const QStringList &listKinds, const QStringList &comparisons,
                     const TKorvex &component)
{
    Q_UNUSED(comparisons);
    TSQLTextLines text(out);
    const std::array<TStatementForm, 1> forms{{{&text, nullptr}}};
    Convert(report, forms, topKind, listKinds, component);
}

// The lines hold their comparisons as numbers: the comparison texts are not needed.
bool TKXReport::VisualToSQL(QStringList &sql, int topKind, const QStringList &listKinds,
                            const QStringList &comparisons, const TKorvex &component) const
{
    Q_UNUSED(comparisons);
    TSQLStringListLines literal(sql);
    const std::array<TStatementForm, 1> forms{{{&literal, nullptr}}};
    Convert(*this, forms, topKind, listKinds, component);
    return true;
}

bool TKXReport::VisualToSQL(QStringList &sql, QVariantList &params, int topKind,
                            const QStringList &listKinds, const QStringList &comparisons,
                            const TKorvex &component) const
{
    Q_UNUSED(comparisons);
    TSQLStringListLines bound(sql);
    const std::array<TStatementForm, 1> forms{{{&bound, &params}}};
    Convert(*this, forms, topKind, listKinds, component);
    return true;
}

bool TKXReport::InRepType(const QString &table) const
{
    if (!d->RepType)
        return false;
    for (const QString &field : d->RepType->Fields()) {
        if (TableOfField(field) == table)
            return true;
    }
    return false;
}

bool TKXReport::InWHERE(const QString &table, const TKorvex &component) const
{
    const TKXFields &fields = *component.Fields();
    for (const TKXLineVariant &line : d->FLines) {
        const auto *criterion = std::get_if<TKXCriterion>(&line);
        if (!criterion)
            continue;
        const int f = fields.IndexOfName(criterion->Field);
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
