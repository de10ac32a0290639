#pragma once

// Builds report lines from a compact description, the way the editor appends them.

#include "core/Korvex.h"
#include "report/KXReport.h"

#include <QString>

#include <vector>

namespace korvex::test {

struct TRowSpec
{
    int Level;
    bool List;
    // A criterion's field: the display label of one of the component's fields, or, when
    // none has it, the identifier itself (a field the component lacks).
    QString Field;
    // The list kind or the comparison, as an index.
    int Word;
    QString Value1;
    QString Value2;
};

// A criterion; compare is the index of the comparison.
inline TRowSpec Crit(int level, const QString &field, int compare,
                     const QString &value1 = QStringLiteral("__"),
                     const QString &value2 = QStringLiteral("__"))
{
    return {level, false, field, compare, value1, value2};
}

// A list top; kind is the index of the list kind.
inline TRowSpec List(int level, int kind)
{
    return {level, true, {}, kind, {}, {}};
}

// Appends each row after the last line (a row's level may be at most one deeper than the
// previous line's), then makes the top line current again. Fields are found by the display
// labels of component's fields.
inline void BuildReport(TKXReport &report, const TKorvex &component,
                        const std::vector<TRowSpec> &rows)
{
    const TKXFields &fields = *component.Fields();
    for (const TRowSpec &row : rows) {
        report.SetCurrentIndex(report.Count() - 1);
        const int offset = row.Level - report.CurrentLine()->Level;
        if (row.List) {
            report.NewLine(TKXListTop(TListKind(row.Word)), offset);
        } else {
            const int field = fields.IndexOfDisplayLabel(row.Field);
            report.NewLine(TKXCriterion(field >= 0 ? fields.Items(field)->Name() : row.Field,
                                        TComparison(row.Word), row.Value1, row.Value2),
                           offset);
        }
    }
    report.SetCurrentLine(report.TopLine());
}

} // namespace korvex::test
