#pragma once

// Builds report lines from a compact description, the way the editor appends them.

#include "report/KXReport.h"
#include "support/KXStrings.h"

#include <QString>

#include <vector>

namespace korvex::test {

struct TRowSpec
{
    int Level;
    bool List;
    QString Text; // list kind text, or the field's display label
    QString Compare;
    QString Value1;
    QString Value2;
};

// A criterion; compare is the index of the comparison text.
inline TRowSpec Crit(int level, const QString &field, int compare,
                     const QString &value1 = QStringLiteral("__"),
                     const QString &value2 = QStringLiteral("__"))
{
    return {level, false, field, ComparisonTexts().at(compare), value1, value2};
}

// A list top; kind is the index of the list-kind text.
inline TRowSpec List(int level, int kind)
{
    return {level, true, ListKindTexts().at(kind), {}, {}, {}};
}

// Appends each row after the last line (a row's level may be at most one deeper than the
// previous line's), then makes the top line current again.
inline void BuildReport(TKXReport &report, const std::vector<TRowSpec> &rows)
{
    for (const TRowSpec &row : rows) {
        report.SetCurrentLine(report.Count() == 0 ? report.TopLine() : report.Last());
        const int offset = row.Level - report.CurrentLine()->Level;
        if (row.List) {
            report.NewLine(std::make_unique<TKXListTop>(row.Text, LoadStr(sOfTheFollowing),
                                                        report.OwnerComponent),
                           offset, false);
        } else {
            report.NewLine(std::make_unique<TKXCriterion>(row.Text, row.Compare, row.Value1,
                                                          row.Value2, report.OwnerComponent),
                           offset, false);
        }
    }
    report.SetCurrentLine(report.TopLine());
}

} // namespace korvex::test
