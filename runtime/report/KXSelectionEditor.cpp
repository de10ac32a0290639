/*
 * Turns edits of a report's selection into undoable replacements of a range of lines. A command
 * reads the current line, works on a copy and hands the new lines to Replace, which pushes a
 * TChange holding both states; first run, undo and redo all reach the report through Apply. Lists
 * are not nested objects: the lines form one flat sequence, and a list is its top followed by
 * lines on a greater Level, so a move shifts levels as well as positions. Apply tells the views
 * what changed, and Changed follows once the history has taken the step.
 */
#include "report/KXSelectionEditor.h"
#include "report/KXReport_p.h"

#include "core/KXFields.h"
#include "core/KorvexExceptions.h"
#include "report/ValueList.h"
#include "rtl/Exception.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// The texts of this file, translated in the context "KXSelectionEditor".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KXSelectionEditor)
};

} // namespace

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
        // The size of the side being replaced says how many lines to take out, so this is right
        // only while the report is in the state the change was made from. The history's strict
        // order of undo and redo provides that.
        FEditor.Apply(FFirst, int(FBefore.size()), FAfter, FTopAfter, FCurrentAfter);
    }
    void Undo() override
    {
        FEditor.Apply(FFirst, int(FAfter.size()), FBefore, FTopBefore, FCurrentBefore);
    }

private:
    // The history that owns the changes is a member of the editor, so this reference stays valid
    // for as long as a change exists.
    TKXSelectionEditor &FEditor;
    int FFirst;
    std::vector<TKXLineVariant> FBefore;
    std::vector<TKXLineVariant> FAfter;
    TListKind FTopBefore;
    TListKind FTopAfter;
    int FCurrentBefore;
    int FCurrentAfter;
};

// Report and fields are kept by reference and have to outlive the editor.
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

// The result refers to the report's own line. Callers change a copy, since Replace still has to
// read the old line from the report for undo.
const TKXCriterion &TKXSelectionEditor::CurrentCriterion() const
{
    const TKXCriterion *criterion = FReport.CurrentLine()->AsCriterion();
    if (!criterion || FReport.CurrentIndex() < 0)
        throw platform::EInvalidOperation(TTexts::tr("The current line is no criterion"));
    return *criterion;
}

const TKXListTop &TKXSelectionEditor::CurrentListTop() const
{
    const TKXListTop *top = FReport.CurrentLine()->AsListTop();
    // The index is tested as well, so that the top sentence is refused whatever its line reports
    // itself to be.
    if (!top || FReport.CurrentIndex() < 0)
        throw platform::EInvalidOperation(TTexts::tr("The current line is no list"));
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

// Throws before anything reaches Replace, so without fields a command leaves report and history as
// they were.
void TKXSelectionEditor::AddNewCriterion(std::vector<TKXLineVariant> &lines, int level) const
{
    if (FFields.Count() == 0)
        throw EFieldsNotFound(TTexts::tr("No fields found"));
    std::get<TKXCriterion>(
        lines.emplace_back(std::in_place_type<TKXCriterion>, FFields.Items(0)->Name()))
        .Level = level;
}

int TKXSelectionEditor::NewCriterionAfter()
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        throw platform::EInvalidOperation(TTexts::tr("The top sentence has no line after it"));
    const TKXReport::TRange block = FReport.BlockOf(current);
    const int last = block.First + block.Count - 1;
    Replace(last + 1, 0, NewCriterionLines(FReport.d->At(current).Level), last);
    return last + 1;
}

int TKXSelectionEditor::NewListAfter()
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        throw platform::EInvalidOperation(TTexts::tr("The top sentence has no line after it"));
    const TKXReport::TRange block = FReport.BlockOf(current);
    const int last = block.First + block.Count - 1;
    Replace(last + 1, 0, NewListLines(FReport.d->At(current).Level), last);
    return last + 1;
}

int TKXSelectionEditor::NewCriterionInside()
{
    const int current = FReport.CurrentIndex();
    const int level = current < 0 ? FReport.TopLine()->Level : CurrentListTop().Level + 1;
    Replace(current + 1, 0, NewCriterionLines(level), current);
    return current + 1;
}

int TKXSelectionEditor::NewListInside()
{
    const int current = FReport.CurrentIndex();
    const int level = current < 0 ? FReport.TopLine()->Level : CurrentListTop().Level + 1;
    Replace(current + 1, 0, NewListLines(level), current);
    return current + 1;
}

void TKXSelectionEditor::DeleteLine()
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        platform::ListIndexError(current);
    // The range can begin before the current line: when the only criterion of a list is deleted,
    // the list's top goes with it.
    const TKXReport::TRange range = FReport.DeletionRange(current);
    Replace(range.First, range.Count, {}, -1);
}

void TKXSelectionEditor::DeleteAll()
{
    if (FReport.Count() == 0)
        return;
    Replace(0, FReport.Count(), {}, -1);
}

// Works on copies only, so CanMoveTo can ask without changing the report. It finds the insertion
// index in the lines as they are, corrects it for the removed block, shifts the block's levels and
// then drops lists left empty.
std::optional<std::vector<TKXLineVariant>>
TKXSelectionEditor::Moved(int target, TPlace place, int &movedAt) const
{
    if (target < -1 || target >= FReport.Count())
        platform::ListIndexError(target);
    const int current = FReport.CurrentIndex();
    if (current < 0)
        return std::nullopt;
    const TKXReport::TRange block = FReport.BlockOf(current);
    const int end = block.First + block.Count;
    // A block cannot go to a place described by one of its own lines; that also rules out putting
    // a list into itself.
    if (target >= block.First && target < end)
        return std::nullopt;

    // The place as an index of the lines as they are, and the level the block takes there.
    int at = 0;
    int level = FReport.TopLine()->Level;
    if (target < 0) {
        if (place != TPlace::Inside)
            return std::nullopt;
    } else {
        const TKXLine &line = FReport.d->At(target);
        switch (place) {
        case TPlace::Before:
            at = target;
            level = line.Level;
            break;
        case TPlace::After: {
            const TKXReport::TRange after = FReport.BlockOf(target);
            // After a list top means after all its lines, otherwise the block would land inside
            // that list.
            at = after.First + after.Count;
            level = line.Level;
            break;
        }
        case TPlace::Inside:
            if (!line.IsListTop())
                return std::nullopt;
            at = target + 1;
            level = line.Level + 1;
            break;
        }
    }
    // Without the block, the places after it move up.
    if (at >= end)
        at -= block.Count;

    const std::span<const TKXLineVariant> all = FReport.Lines();
    std::vector<TKXLineVariant> lines;
    lines.reserve(all.size());
    lines.insert(lines.end(), all.begin(), all.begin() + block.First);
    lines.insert(lines.end(), all.begin() + end, all.end());
    // One shift for the whole block keeps the depths inside it: a list on level 3 with lines on 4
    // that goes to level 1 has its lines on 2.
    const int shift = level - FReport.d->At(current).Level;
    std::vector<TKXLineVariant> moving(all.begin() + block.First, all.begin() + end);
    for (TKXLineVariant &line : moving)
        LineOf(line).Level += shift;
    lines.insert(lines.begin() + at, std::make_move_iterator(moving.begin()),
                 std::make_move_iterator(moving.end()));

    // A list whose lines left it goes; from the end, so that a list emptied by the removal of
    // the one inside it is seen empty too.
    movedAt = at;
    for (int k = int(lines.size()) - 1; k >= 0; --k) {
        const TKXLine &line = LineOf(lines[std::size_t(k)]);
        if (!line.IsListTop())
            continue;
        // A list top has lines exactly when the next line is on a greater level. Take levels 1
        // (list), 2 (list), 3 (criterion), 1 (criterion) and move the third line after the fourth:
        // the inner top is followed by level 1 and goes, then the outer one does too, and movedAt
        // falls from 3 to 1.
        if (k + 1 < int(lines.size()) && LineOf(lines[std::size_t(k) + 1]).Level > line.Level)
            continue;
        lines.erase(lines.begin() + k);
        if (k < movedAt)
            --movedAt;
    }
    return lines;
}

bool TKXSelectionEditor::CanMoveTo(int target, TPlace place) const
{
    int movedAt = 0;
    const std::optional<std::vector<TKXLineVariant>> lines = Moved(target, place, movedAt);
    const std::span<const TKXLineVariant> all = FReport.Lines();
    // A place can be valid and still give the same order, such as after the sibling that already
    // stands before the block; that does not count as a move.
    return lines && !std::equal(lines->begin(), lines->end(), all.begin(), all.end());
}

bool TKXSelectionEditor::MoveTo(int target, TPlace place)
{
    int movedAt = 0;
    std::optional<std::vector<TKXLineVariant>> lines = Moved(target, place, movedAt);
    return lines && Rearrange(std::move(*lines), movedAt);
}

// Only names a target and a side; MoveTo does the level shift and removes emptied lists. Parent is
// -1 when the line stands directly under the top sentence.
std::optional<std::pair<int, TKXSelectionEditor::TPlace>> TKXSelectionEditor::StepPlace(bool up) const
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        return std::nullopt;
    const int level = FReport.d->At(current).Level;
    // The list the line is in: the nearest line before it on a smaller level.
    int parent = current - 1;
    while (parent >= 0 && FReport.d->At(parent).Level >= level)
        --parent;
    if (up) {
        // Going back, the first line on the line's own level or above is the sibling before
        // it, or the list it is in.
        int sibling = current - 1;
        // Lines deeper than the current one belong to a list before it and are skipped. Nothing
        // between parent and the current line is on a smaller level, so a sibling found here is on
        // the same level.
        while (sibling > parent && FReport.d->At(sibling).Level > level)
            --sibling;
        if (sibling > parent) {
            if (!FReport.d->At(sibling).IsListTop())
                return std::pair(sibling, TPlace::Before);
            // Into that list, after its last line of its own.
            int last = current - 1;
            // Skips lines of deeper lists to reach the last direct member. The loop counts on the
            // list having at least one line, as every list here does. If that member is itself a
            // list, After puts the block behind all of it.
            while (FReport.d->At(last).Level != level + 1)
                --last;
            return std::pair(last, TPlace::After);
        }
        if (parent < 0)
            return std::nullopt;
        return std::pair(parent, TPlace::Before);
    }
    const TKXReport::TRange block = FReport.BlockOf(current);
    const int next = block.First + block.Count;
    // The line after the block is a sibling if it is on the same level; a smaller level means the
    // block is the last of its list, and the step leads out behind the parent.
    if (next < FReport.Count() && FReport.d->At(next).Level == level)
        return std::pair(next, FReport.d->At(next).IsListTop() ? TPlace::Inside : TPlace::After);
    if (parent < 0)
        return std::nullopt;
    return std::pair(parent, TPlace::After);
}

bool TKXSelectionEditor::CanMoveUp() const
{
    const auto step = StepPlace(true);
    return step && CanMoveTo(step->first, step->second);
}

bool TKXSelectionEditor::CanMoveDown() const
{
    const auto step = StepPlace(false);
    return step && CanMoveTo(step->first, step->second);
}

bool TKXSelectionEditor::MoveUp()
{
    const auto step = StepPlace(true);
    return step && MoveTo(step->first, step->second);
}

bool TKXSelectionEditor::MoveDown()
{
    const auto step = StepPlace(false);
    return step && MoveTo(step->first, step->second);
}

void TKXSelectionEditor::Duplicate()
{
    const int current = FReport.CurrentIndex();
    if (current < 0)
        platform::ListIndexError(current);
    const TKXReport::TRange block = FReport.BlockOf(current);
    const std::span<const TKXLineVariant> all = FReport.Lines();
    std::vector<TKXLineVariant> copy(all.begin() + block.First,
                                     all.begin() + block.First + block.Count);
    // The copy begins right after the original block, so this index is both the insertion place
    // and the copy's first line, which becomes current.
    const int at = block.First + block.Count;
    Replace(at, 0, std::move(copy), at);
}

// Keeps the undo step and the range given to LinesChanged small. When lines x, y, z become y, x,
// z, the prefix is 0 and the suffix 1, so two lines are replaced by two.
bool TKXSelectionEditor::Rearrange(std::vector<TKXLineVariant> lines, int currentAfter)
{
    // Only the lines between the common beginning and the common end change.
    const std::span<const TKXLineVariant> all = FReport.Lines();
    const std::size_t before = all.size();
    const std::size_t after = lines.size();
    std::size_t prefix = 0;
    while (prefix < before && prefix < after && all[prefix] == lines[prefix])
        ++prefix;
    if (prefix == before && before == after)
        return false;
    std::size_t suffix = 0;
    // The limits leave out what the prefix has already matched. Without them, going from two equal
    // lines to one would count the remaining line twice and give a negative range.
    while (suffix < before - prefix && suffix < after - prefix
           && all[before - 1 - suffix] == lines[after - 1 - suffix])
        ++suffix;
    std::vector<TKXLineVariant> middle(
        std::make_move_iterator(lines.begin() + std::ptrdiff_t(prefix)),
        std::make_move_iterator(lines.end() - std::ptrdiff_t(suffix)));
    Replace(int(prefix), int(before - prefix - suffix), std::move(middle), currentAfter);
    return true;
}

void TKXSelectionEditor::SetField(const QString &identifier)
{
    TKXCriterion criterion = CurrentCriterion();
    if (criterion.Field == identifier)
        return;
    criterion.Field = identifier;
    // Values entered for one field mean nothing for another, so both go in the same undo step as
    // the field.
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
    // Operand() follows from Comparison, so it has to be read once before and once after the
    // assignment.
    const TOperand before = criterion.Operand();
    criterion.Comparison = comparison;
    const TOperand after = criterion.Operand();
    QString &value = criterion.Value1;
    // An unset value has to be caught first, otherwise the branch for lists would wrap the unset
    // mark as if it were a real value. Value2 is left alone in every case.
    if (before == after || value == kUnsetValue) {
        // Nothing to carry over.
    } else if (before == TOperand::Field || after == TOperand::Field) {
        // Value1 holds a field identifier under one comparison and a value under the other, so
        // keeping the text would give it a different meaning.
        value = kUnsetValue;
    } else if (after == TOperand::Values) {
        value = JoinValueList({value});
    } else if (before == TOperand::Values) {
        const QStringList values = SplitValueList(value);
        // A list of one value becomes that value; with two, neither can be preferred, so the
        // result is unset.
        value = values.size() == 1 ? values.first() : kUnsetValue;
    }
    ReplaceCurrent(std::move(criterion));
}

void TKXSelectionEditor::SetValue1(const QString &text)
{
    TKXCriterion criterion = CurrentCriterion();
    // The empty text is mapped before the comparison, so clearing a value that is already unset
    // adds no undo step.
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
    // The list is kept as a single text in Value1, so a list that joins to the same text adds no
    // undo step.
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
    // No lines are involved, so both sides are empty: Apply then emits TopKindChanged without
    // LinesChanged, and the current line stays.
    FHistory.Push(std::make_unique<TChange>(*this, 0, std::vector<TKXLineVariant>(),
                                            std::vector<TKXLineVariant>(), before, kind, current,
                                            current));
    Q_EMIT Changed();
}

void TKXSelectionEditor::Undo()
{
    // Returning here keeps Changed from being emitted when nothing was undone.
    if (!FHistory.CanUndo())
        return;
    FHistory.Undo();
    Q_EMIT Changed();
}

void TKXSelectionEditor::Redo()
{
    if (!FHistory.CanRedo())
        return;
    FHistory.Redo();
    Q_EMIT Changed();
}

void TKXSelectionEditor::Reset()
{
    // The stored changes hold indexes and lines of the former report and would corrupt the new one
    // if undone. They go before the signals, so that a view asking CanUndo() gets the new answer.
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
    // The old lines are copied before the push, because applying the change alters the lines that
    // this span refers to. The current index is recorded at the same point, so that undo can
    // return to it.
    std::vector<TKXLineVariant> before(all.begin() + first, all.begin() + first + count);
    const TListKind top = FReport.TopKind();
    FHistory.Push(std::make_unique<TChange>(*this, first, std::move(before), std::move(lines), top,
                                            top, FReport.CurrentIndex(), currentAfter));
    Q_EMIT Changed();
}

void TKXSelectionEditor::Apply(int first, int count, const std::vector<TKXLineVariant> &lines,
                               TListKind topKind, int current)
{
    const bool linesChange = count > 0 || !lines.empty();
    // Has to be compared before SetTopKind, after which both kinds are equal.
    const bool topChange = FReport.TopKind() != topKind;
    FReport.Splice(first, count, lines);
    FReport.SetTopKind(topKind);
    // The current index is set after the splice, when it fits the new lines, and before the
    // signals, so that a view that asks for the current line while handling them gets the final
    // one.
    FReport.d->FCurrent = current;
    if (linesChange)
        Q_EMIT LinesChanged(first, count, int(lines.size()));
    if (topChange)
        Q_EMIT TopKindChanged();
}

} // namespace korvex
