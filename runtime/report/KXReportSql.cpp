// SQL generation of a report: one SELECT statement, a clause keyword or one item per line.

#include "report/KXReport.h"

#include "core/Korvex.h"
#include "gui/MessageHook.h"
#include "rtl/Exception.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"
#include "support/UCommon.h"

#include <vector>

namespace korvex {

namespace {

enum TListKindIndex { lkAll = 0, lkAny = 1, lkNone = 2 };
enum TComparisonIndex {
    cmpEqual = 0, cmpLess = 1, cmpLessOrEqual = 2, cmpGreater = 3, cmpGreaterOrEqual = 4,
    cmpBetween = 5, cmpNotEqual = 6, cmpNotBetween = 7, cmpNull = 8,
};

const QString kUnset = QStringLiteral("__");
const QString kIndent = QStringLiteral("  ");

// A double-quoted identifier; a double quote inside the name is doubled, so no name can
// end the identifier early.
QString QuotedName(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// TABLE->FIELD as "TABLE"."FIELD".
QString QuotedFieldName(const QString &identifier)
{
    const qsizetype arrow = identifier.indexOf(QLatin1String("->"));
    const QString table = arrow < 0 ? QString() : identifier.left(arrow);
    const QString column = arrow < 0 ? identifier : identifier.mid(arrow + 2);
    return QuotedName(table) + u'.' + QuotedName(column);
}

// The alias of a column is qualified like the column: "TABLE"."Display label".
QString QuotedAlias(const QString &identifier, const QString &displayLabel)
{
    return QuotedName(TableOfField(identifier)) + u'.' + u'"' + ReplaceInvalidChars(displayLabel)
        + u'"';
}

// NULL for the unset placeholder, otherwise a string literal with its quotes doubled.
bool IsUnset(const QString &value)
{
    return value == kUnset;
}

QString StringLiteral(const QString &value)
{
    return u'\'' + QString(value).replace(u'\'', QLatin1String("''")) + u'\'';
}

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

// The comparison part of a criterion, from the space before the operator to its own ")".
QString ComparisonText(const TKXCriterion &criterion, const QStringList &comparisons)
{
    const QString &value1 = criterion.ValueLbl.Caption();
    const QString &value2 = criterion.Value2Lbl.Caption();
    const qsizetype index = platform::IndexOfText(comparisons, criterion.ComparisonLbl.Caption());
    if (IsUnset(value1))
        return QStringLiteral(" IS NULL)");
    if (IsUnset(value2) && (index == cmpBetween || index == cmpNotBetween))
        return QStringLiteral(" IS NULL)");
    const QString v1 = StringLiteral(value1);
    switch (index) {
    case cmpEqual: return QLatin1String(" = ") + v1 + u')';
    case cmpLess: return QLatin1String(" < ") + v1 + u')';
    case cmpLessOrEqual: return QLatin1String(" <= ") + v1 + u')';
    case cmpGreater: return QLatin1String(" > ") + v1 + u')';
    case cmpGreaterOrEqual: return QLatin1String(" >= ") + v1 + u')';
    case cmpBetween:
        return QLatin1String(" BETWEEN") + u' ' + v1 + QLatin1String(" AND") + u' '
            + StringLiteral(value2) + u')';
    case cmpNotEqual: return QLatin1String(" <> ") + v1 + u')';
    case cmpNotBetween:
        return QLatin1String(" NOT BETWEEN") + u' ' + v1 + QLatin1String(" AND") + u' '
            + StringLiteral(value2) + u')';
    case cmpNull: return QStringLiteral(" IS NULL)");
    default: return QString();
    }
}

} // namespace

bool TKXReport::VisualToSQL(QStringList &sql, int topKind, const QStringList &listKinds,
                            const QStringList &comparisons, const TKorvex &component)
{
    sql.clear();
    if (topKind < 0 || topKind >= listKinds.size())
        platform::ListIndexError(topKind);
    TTopLineAsBottom bottom(*TopLine, listKinds.at(topKind));
    const TKXFields &fields = *component.Fields();

    sql << QStringLiteral("SELECT");
    if (!RepType) {
        sql << QStringLiteral("  *");
    } else {
        const QStringList &columns = RepType->Fields();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString &f = columns.at(c);
            QString line = kIndent + QuotedFieldName(f);
            if (component.DisplayLabels()) {
                // A report-type field missing from Fields raises the list index error.
                line += QLatin1String(" AS ")
                    + QuotedAlias(f, fields.Items(fields.IndexOfName(f))->DisplayLabel());
            }
            if (c + 1 < columns.size())
                line += QLatin1String(", ");
            sql << line;
        }
    }

    sql << QStringLiteral("FROM");
    QStringList usedTables;
    for (const QString &table : component.Tables()) {
        if (!RepType || InRepType(table) || InWHERE(table, component)) {
            sql << kIndent + QuotedName(table) + u',';
            usedTables << table;
        }
    }
    DropTrailing(sql, QLatin1String(","));

    int joinCount = 0;
    const TKXJoins &joins = *component.Joins();
    for (int j = 0; j < joins.Count(); ++j) {
        const TKXJoin &join = *joins.Items(j);
        // Both ends of the join must lie in the used tables: two substring hits.
        int hits = 0;
        for (const QString &table : std::as_const(usedTables)) {
            if (join.Field1().contains(table))
                ++hits;
            if (join.Field2().contains(table))
                ++hits;
            if (hits == 2)
                break;
        }
        if (hits != 2)
            continue;
        if (joinCount == 0)
            sql << QStringLiteral("WHERE");
        sql << kIndent + u'(' + QuotedFieldName(join.Field1()) + QLatin1String(" = ")
                + QuotedFieldName(join.Field2()) + QLatin1String(") AND");
        ++joinCount;
    }
    if (Count() == 0 && joinCount > 0)
        DropTrailing(sql, QLatin1String(" AND"));

    if (Count() > 0) {
        if (joinCount == 0)
            sql << QStringLiteral("WHERE");
        // The open lists, innermost last; the entries are not owned.
        std::vector<const TKXLine *> open{TopLine.get()};
        const auto kindOf = [&listKinds](const TKXLine *list) {
            return platform::IndexOfText(listKinds, list->ValueLbl.Caption());
        };
        const auto openingOf = [](qsizetype kind) {
            return kind == lkNone ? QStringLiteral("(NOT (") : QStringLiteral("(");
        };
        QString opening = openingOf(kindOf(open.back()));
        QString closing;
        const int last = Count() - 1;
        for (int i = 0; i <= last; ++i) {
            const TKXLine *line = FLines[std::size_t(i)].get();

            // Close, on this line already, every list that the next line is outside of.
            if (i < last) {
                const int nextLevel = FLines[std::size_t(i) + 1]->Level;
                if (nextLevel < open.back()->Level + 1) {
                    closing += QString(open.back()->Level - nextLevel + 1, u')');
                    while (open.size() > 1 && open.back()->Level >= nextLevel) {
                        if (kindOf(open.back()) == lkNone)
                            closing += u')';
                        open.pop_back();
                    }
                }
            } else {
                closing += QString(open.back()->Level, u')');
                for (const TKXLine *list : open) {
                    if (kindOf(list) == lkNone)
                        closing += u')';
                }
            }

            if (line->IsListTop()) {
                open.push_back(line);
                opening += openingOf(kindOf(line));
                continue;
            }

            const auto *criterion = static_cast<const TKXCriterion *>(line);
            const int f = fields.IndexOfDisplayLabel(criterion->FieldLbl.Caption());
            if (f < 0) {
                // A field removed since the report was saved: the report cannot be converted.
                platform::ShowMessage(
                    FmtLoadStr(sFieldsNotInFields, {QStringLiteral("\r"), QStringLiteral("\r")}));
                sql.clear();
                throw platform::EAbort();
            }
            QString text = kIndent + opening + u'(' + QuotedFieldName(fields.Items(f)->Name());
            opening = u' ' + QString(open.back()->Level, u' ');
            text += ComparisonText(*criterion, comparisons);
            if (i < last) {
                text += closing;
                switch (kindOf(open.back())) {
                case lkAll: text += QLatin1String(" AND"); break;
                case lkAny:
                case lkNone: text += QLatin1String(" OR"); break;
                default: break;
                }
            } else {
                closing += u')';
                text += closing;
            }
            sql << text;
            closing.clear();
        }
    }

    if (!SortFields.isEmpty() && RepType) {
        // Only fields shown by the report type can be sorted on. Without a report type
        // there is no list to check the sort fields against, so they are left out.
        const QStringList &columns = RepType->Fields();
        QStringList sortLines;
        for (const QString &field : std::as_const(SortFields)) {
            if (platform::IndexOfText(columns, field) >= 0)
                sortLines << kIndent + QuotedFieldName(field) + u',';
        }
        if (!sortLines.isEmpty()) {
            sql << QStringLiteral("ORDER BY") << sortLines;
            DropTrailing(sql, QLatin1String(","));
        }
    }
    return true;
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
