#include "report/KXReportView.h"

#include "core/KXFields.h"
#include "report/KXReport.h"
#include "report/KXRowView_p.h"
#include "report/KXSelectionEditor.h"
#include "report/ValueList.h"
#include "support/KXStrings.h"

namespace korvex {

TKXReportView::TKXReportView(const TKXReport &report, const TKXFields &fields,
                             QWidget *container, QObject *parent)
    : QObject(parent)
    , FReport(report)
    , FFields(fields)
    , FContainer(container)
    , FListKinds(korvex::ListKindTexts())
    , FComparisons(korvex::ComparisonTexts())
    , FRest(LoadStr(sOfTheFollowing))
    , FAnd(LoadStr(sAnd))
{
}

TKXReportView::~TKXReportView() = default;

void TKXReportView::SetLinkStyle(const QFont &font, const QColor &color)
{
    FLinkFont = font;
    FLinkColor = color;
    if (!FRows.empty())
        Reset();
}

void TKXReportView::Follow(const TKXSelectionEditor &editor)
{
    connect(&editor, &TKXSelectionEditor::LinesChanged, this, &TKXReportView::LinesChanged);
    connect(&editor, &TKXSelectionEditor::ReportReset, this, &TKXReportView::Reset);
}

void TKXReportView::Reset()
{
    FRows.clear();
    LinesChanged(0, 0, FReport.Count());
}

void TKXReportView::Show(int line)
{
    TKXRowView &row = *FRows[std::size_t(line)];
    const TKXLineVariant &content = FReport.Line(line);
    // A line that became the other kind needs the other words.
    if (row.IsListTop() != LineOf(content).IsListTop())
        FRows[std::size_t(line)] = std::make_unique<TKXRowView>(*this, !row.IsListTop());
    FRows[std::size_t(line)]->Show(content, line);
}

void TKXReportView::LinesChanged(int first, int removed, int inserted)
{
    const int common = std::min(removed, inserted);
    for (int k = 0; k < common; ++k)
        Show(first + k);
    const auto from = FRows.begin() + first + common;
    if (removed > common) {
        FRows.erase(from, from + (removed - common));
    } else {
        for (int k = common; k < inserted; ++k) {
            const bool listTop = FReport.Get(first + k)->IsListTop();
            FRows.insert(FRows.begin() + first + k, std::make_unique<TKXRowView>(*this, listTop));
            Show(first + k);
        }
    }
    for (int i = first + inserted; i < Count(); ++i)
        FRows[std::size_t(i)]->MoveTo(i);
}

QWidget *TKXReportView::Widget(int line, TPart part) const
{
    if (line < 0 || line >= Count())
        return nullptr;
    return FRows[std::size_t(line)]->Widget(part);
}

QString TKXReportView::FieldCaption(const QString &identifier) const
{
    const int index = FFields.IndexOfName(identifier);
    return index >= 0 ? FFields.Items(index)->DisplayLabel() : identifier;
}

QString TKXReportView::ValueCaption(const TKXCriterion &criterion) const
{
    const QString &value = criterion.Value1;
    if (value == kUnsetValue)
        return value;
    switch (criterion.Operand()) {
    case TOperand::Values:
        return SplitValueList(value).join(QStringLiteral(", "));
    case TOperand::Field:
        return FieldCaption(value);
    default:
        return value;
    }
}

void TKXReportView::Clicked(const TKXRowView &row, TPart part)
{
    if (FOnClick)
        FOnClick(row.Index(), part);
}

} // namespace korvex
