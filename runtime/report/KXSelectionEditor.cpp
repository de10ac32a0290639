#include "report/KXSelectionEditor.h"

#include "core/KXFields.h"
#include "core/KorvexExceptions.h"
#include "report/ValueList.h"
#include "rtl/Exception.h"

namespace korvex {

// One change of the lines and the top kind: the lines from First on before and after it, and
// the current line before and after. Moving or copying lines are changes of this kind too.
class TKXSelectionEditor::TChange final : public TKXUndoCommand
{
public:
    TChange(TKXSelectionEditor &editor, int first, std::vector<TKXLineVariant> before,
            std::vector<TKXLineVariant> after, TListKind topBefore, TListKind topAfter,
            int currentBefore, int currentAfter)
        : FEditor(editor)
        , FFirst(first)
        , FBefore(std::move(before))
        , FAfter(std::move(after))
        , FTopBefore(topBefore)
        , FTopAfter(topAfter)
        , FCurrentBefore(currentBefore)
        , FCurrentAfter(currentAfter)
    {
    }

    void Redo() override
    {
        FEditor.Apply(FFirst, int(FBefore.size()), FAfter, FTopAfter, FCurrentAfter);
    }
    void Undo() override
    {
        FEditor.Apply(FFirst, int(FAfter.size()), FBefore, FTopBefore, FCurrentBefore);
    }

private:
    TKXSelectionEditor &FEditor;
    int FFirst;
    std::vector<TKXLineVariant> FBefore;
    std::vector<TKXLineVariant> FAfter;
    TListKind FTopBefore;
    TListKind FTopAfter;
    int FCurrentBefore;
    int FCurrentAfter;
};

TKXSelectionEditor::TKXSelectionEditor(TKXReport &report, const TKXFields &fields, QObject *parent)
    : QObject(parent)
    , FReport(report)
    , FFields(fields)
{
}

TKXSelectionEditor::~TKXSelectionEditor() = default;

void TKXSelectionEditor::SetCurrentLine(int index)
{
    FReport.SetCurrentIndex(index);
}

const TKXCriterion &TKXSelectionEditor::CurrentCriterion() const
{
    const TKXCriterion *criterion = FReport.CurrentLine()->AsCriterion();
    if (!criterion || FReport.CurrentIndex() < 0)
        throw platform::EInvalidOperation(QStringLiteral("The current line is no criterion"));
    return *criterion;
}

const TKXListTop &TKXSelectionEditor::CurrentListTop() const
{
    const TKXListTop *top = FReport.CurrentLine()->AsListTop();
    if (!top || FReport.CurrentIndex() < 0)
        throw platform::EInvalidOperation(QStringLiteral("The current line is no list"));
    return *top;
}

std::vector<TKXLineVariant> TKXSelectionEditor::NewCriterionLines(int level) const
{
    std::vector<TKXLineVariant> lines;
    AddNewCriterion(lines, level);
    return lines;
}

std::vector<TKXLineVariant> TKXSelectionEditor::NewListLines(int level) const
{
    // A list never stands empty: it comes with its first criterion.
    std::vector<TKXLineVariant> lines;
    lines.reserve(2);
    std::get<TKXListTop>(lines.emplace_back(std::in_place_type<TKXListTop>)).Level = level;
    AddNewCriterion(lines, level + 1);
    return lines;
}

void TKXSelectionEditor::AddNewCriterion(std::vector<TKXLineVariant> &lines, int level) const
{
    if (FFields.Count() == 0)
        throw EFieldsNotFound(QStringLiteral("No fields found"));
    std::get<TKXCriterion>(
        lines.emplace_back(std::in_place_type<TKXCriterion>, FFields.Items(0)->Name()))
        .Level = level;
}

void TKXSelectionEditor::NewCriterionAfter()
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        throw platform::EInvalidOperation(QStringLiteral("The top sentence has no line after it"));
    const TKXReport::TRange block = FReport.BlockOf(current);
    const int last = block.First + block.Count - 1;
    Replace(last + 1, 0, NewCriterionLines(FReport.At(current).Level), last);
}

void TKXSelectionEditor::NewListAfter()
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        throw platform::EInvalidOperation(QStringLiteral("The top sentence has no line after it"));
    const TKXReport::TRange block = FReport.BlockOf(current);
    const int last = block.First + block.Count - 1;
    Replace(last + 1, 0, NewListLines(FReport.At(current).Level), last);
}

void TKXSelectionEditor::NewCriterionInside()
{
    const int current = FReport.CurrentIndex();
    const int level = current < 0 ? FReport.TopLine()->Level : CurrentListTop().Level + 1;
    Replace(current + 1, 0, NewCriterionLines(level), current);
}

void TKXSelectionEditor::NewListInside()
{
    const int current = FReport.CurrentIndex();
    const int level = current < 0 ? FReport.TopLine()->Level : CurrentListTop().Level + 1;
    Replace(current + 1, 0, NewListLines(level), current);
}

void TKXSelectionEditor::DeleteLine()
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        platform::ListIndexError(current);
    const TKXReport::TRange range = FReport.DeletionRange(current);
    Replace(range.First, range.Count, {}, -1);
}

void TKXSelectionEditor::DeleteAll()
{
    if (FReport.Count() == 0)
        return;
    Replace(0, FReport.Count(), {}, -1);
}

void TKXSelectionEditor::SetField(const QString &identifier)
{
    TKXCriterion criterion = CurrentCriterion();
    if (criterion.Field == identifier)
        return;
    criterion.Field = identifier;
    criterion.Value1 = kUnsetValue;
    criterion.Value2 = kUnsetValue;
    ReplaceCurrent(std::move(criterion));
}

void TKXSelectionEditor::SetComparison(TComparison comparison)
{
    if (int(comparison) >= kComparisonCount)
        platform::ListIndexError(comparison);
    TKXCriterion criterion = CurrentCriterion();
    if (criterion.Comparison == comparison)
        return;
    const TOperand before = criterion.Operand();
    criterion.Comparison = comparison;
    const TOperand after = criterion.Operand();
    QString &value = criterion.Value1;
    if (before == after || value == kUnsetValue) {
        // Nothing to carry over.
    } else if (before == TOperand::Field || after == TOperand::Field) {
        value = kUnsetValue;
    } else if (after == TOperand::Values) {
        value = JoinValueList({value});
    } else if (before == TOperand::Values) {
        const QStringList values = SplitValueList(value);
        value = values.size() == 1 ? values.first() : kUnsetValue;
    }
    ReplaceCurrent(std::move(criterion));
}

void TKXSelectionEditor::SetValue1(const QString &text)
{
    TKXCriterion criterion = CurrentCriterion();
    const QString value = text.isEmpty() ? kUnsetValue : text;
    if (criterion.Value1 == value)
        return;
    criterion.Value1 = value;
    ReplaceCurrent(std::move(criterion));
}

void TKXSelectionEditor::SetValue2(const QString &text)
{
    TKXCriterion criterion = CurrentCriterion();
    const QString value = text.isEmpty() ? kUnsetValue : text;
    if (criterion.Value2 == value)
        return;
    criterion.Value2 = value;
    ReplaceCurrent(std::move(criterion));
}

void TKXSelectionEditor::SetValueList(const QStringList &values)
{
    SetValue1(JoinValueList(values));
}

void TKXSelectionEditor::SetComparedField(const QString &identifier)
{
    SetValue1(identifier);
}

void TKXSelectionEditor::SetListKind(TListKind kind)
{
    if (int(kind) >= kListKindCount)
        platform::ListIndexError(kind);
    TKXListTop top = CurrentListTop();
    if (top.Kind == kind)
        return;
    top.Kind = kind;
    ReplaceCurrent(std::move(top));
}

void TKXSelectionEditor::SetTopKind(TListKind kind)
{
    if (int(kind) >= kListKindCount)
        platform::ListIndexError(kind);
    const TListKind before = FReport.TopKind();
    if (before == kind)
        return;
    const int current = FReport.CurrentIndex();
    FHistory.Push(std::make_unique<TChange>(*this, 0, std::vector<TKXLineVariant>(),
                                            std::vector<TKXLineVariant>(), before, kind, current,
                                            current));
}

void TKXSelectionEditor::Undo()
{
    FHistory.Undo();
}

void TKXSelectionEditor::Redo()
{
    FHistory.Redo();
}

void TKXSelectionEditor::Reset()
{
    FHistory.Clear();
    Q_EMIT ReportReset();
    Q_EMIT Changed();
}

void TKXSelectionEditor::ReplaceCurrent(TKXLineVariant line)
{
    const int current = FReport.CurrentIndex();
    std::vector<TKXLineVariant> lines;
    lines.push_back(std::move(line));
    Replace(current, 1, std::move(lines), current);
}

void TKXSelectionEditor::Replace(int first, int count, std::vector<TKXLineVariant> lines,
                                 int currentAfter)
{
    const std::span<const TKXLineVariant> all = FReport.Lines();
    std::vector<TKXLineVariant> before(all.begin() + first, all.begin() + first + count);
    const TListKind top = FReport.TopKind();
    FHistory.Push(std::make_unique<TChange>(*this, first, std::move(before), std::move(lines), top,
                                            top, FReport.CurrentIndex(), currentAfter));
}

void TKXSelectionEditor::Apply(int first, int count, const std::vector<TKXLineVariant> &lines,
                               TListKind topKind, int current)
{
    const bool linesChange = count > 0 || !lines.empty();
    const bool topChange = FReport.TopKind() != topKind;
    FReport.Splice(first, count, lines);
    FReport.SetTopKind(topKind);
    FReport.FCurrent = current;
    if (linesChange)
        Q_EMIT LinesChanged(first, count, int(lines.size()));
    if (topChange)
        Q_EMIT TopKindChanged();
    Q_EMIT Changed();
}

} // namespace korvex
