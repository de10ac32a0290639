#pragma once

#include "report/KXReport.h"
#include "support/KXUndoStack.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace korvex {

class TKXFields;

/// Every change of a report's selection: the commands of the dialog's menus and the choices of
/// its word lists, each acting on the report's current line with the rules of the dialog, and
/// each undoable. Nothing else changes the lines of a report that is being edited; views follow
/// the signals. Commands raise EInvalidOperation when the current line is not of the kind they
/// act on (a list command on a criterion, a word of a criterion on a list top).
class KORVEXCORE_EXPORT TKXSelectionEditor : public QObject
{
    Q_OBJECT

public:
    /// fields: the component's fields; a new criterion starts with the first of them.
    TKXSelectionEditor(TKXReport &report, const TKXFields &fields, QObject *parent = nullptr);
    ~TKXSelectionEditor() override;

    TKXReport &Report() const { return FReport; }

    /// The line the commands act on: -1 for the top sentence.
    int CurrentLine() const { return FReport.CurrentIndex(); }
    /// EListError outside -1..Count-1.
    void SetCurrentLine(int index);

    // --- the menus ---

    /// A criterion (a list with one criterion) after the current line: directly after a
    /// criterion, after the whole list of a list top, which makes the list's last line current.
    /// Each returns the index of the new line (of the new list's top).
    int NewCriterionAfter();
    int NewListAfter();
    /// A criterion (a list with one criterion) as the first line of the current list: of the
    /// top sentence or of the current list top.
    int NewCriterionInside();
    int NewListInside();
    /// Removes the current line with the lines of its list and every list this leaves empty;
    /// the top sentence becomes current. EListError on the top sentence.
    void DeleteLine();
    /// Removes every line; nothing happens without lines.
    void DeleteAll();

    // --- moving and copying: the current line with the lines of its list ---

    /// Where a line goes, seen from a target line: in front of it, after it (after the whole
    /// list of a list top) on its level, or as the first line of its list (the top sentence's
    /// with target -1). These are the places a new line can be inserted at.
    enum class TPlace { Before, After, Inside };

    /// One place up or down in reading order: past the neighbouring criterion, into the
    /// neighbouring list (as its last line going up, as its first going down), or, at the edge
    /// of its list, out of it to just before or after it. A list left empty goes. The moved
    /// line stays current. False, and no change, at the first (last) place under the top
    /// sentence or with the top sentence current.
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    bool MoveUp();
    bool MoveDown();
    /// A copy of the current line with the lines of its list right after them, on their
    /// levels; the copy becomes current. EListError on the top sentence.
    void Duplicate();
    /// Moves the current line with the lines of its list to place, seen from target (-1: the
    /// top sentence, Inside only); a list left empty goes and the moved line stays current.
    /// False, and no change, for a place inside the moved lines, Inside a criterion and a
    /// place where the lines are already. EListError for a target outside -1..Count-1.
    bool CanMoveTo(int target, TPlace place) const;
    bool MoveTo(int target, TPlace place);

    // --- the words of the current line ---

    /// Another field resets both values; the same field changes nothing.
    void SetField(const QString &identifier);
    /// The values go over to what the new comparison compares with as far as nothing is lost
    /// or misread: a value stays a value (also the text of "contains"), becomes a list of one
    /// value, and a list of one value becomes that value; a longer list, and a field in place
    /// of a value or the other way round, leave the first value unset.
    void SetComparison(TComparison comparison);
    /// An empty text is the unset value.
    void SetValue1(const QString &text);
    void SetValue2(const QString &text);
    /// The values of "is one of" and "is not one of"; none is the unset value.
    void SetValueList(const QStringList &values);
    /// The second field of "is equal to the field"; empty is the unset value.
    void SetComparedField(const QString &identifier);
    void SetListKind(TListKind kind);
    void SetTopKind(TListKind kind);

    // --- undo ---

    bool CanUndo() const { return FHistory.CanUndo(); }
    bool CanRedo() const { return FHistory.CanRedo(); }
    void Undo();
    void Redo();
    /// The report was replaced outside the editor (loaded, or emptied for a new report): the
    /// history goes and the views show the report anew.
    void Reset();

Q_SIGNALS:
    /// The removed lines from first on gave way to the inserted ones.
    void LinesChanged(int first, int removed, int inserted);
    void TopKindChanged();
    /// Everything may have changed.
    void ReportReset();
    /// After every change, undo and redo included, once the history holds it.
    void Changed();

private:
    class TChange;

    /// The current line; EInvalidOperation unless it is a criterion (a list top).
    const TKXCriterion &CurrentCriterion() const;
    const TKXListTop &CurrentListTop() const;
    /// The lines of a new criterion and of a new list, on level.
    std::vector<TKXLineVariant> NewCriterionLines(int level) const;
    std::vector<TKXLineVariant> NewListLines(int level) const;
    void AddNewCriterion(std::vector<TKXLineVariant> &lines, int level) const;
    /// Puts lines in place of count lines from first on, as one change.
    void Replace(int first, int count, std::vector<TKXLineVariant> lines, int currentAfter);
    void ReplaceCurrent(TKXLineVariant line);
    /// The lines with the current line's block moved to place; empty when it cannot go there.
    /// movedAt receives the block's first index in them.
    std::optional<std::vector<TKXLineVariant>> Moved(int target, TPlace place, int &movedAt) const;
    /// The place one step up (down) in reading order, as MoveTo takes it; nullopt at the edge.
    std::optional<std::pair<int, TPlace>> StepPlace(bool up) const;
    /// Makes lines the report's lines as one change of the range in which they differ.
    bool Rearrange(std::vector<TKXLineVariant> lines, int currentAfter);
    /// Applies a change and tells the views.
    void Apply(int first, int count, const std::vector<TKXLineVariant> &lines, TListKind topKind,
               int current);

    TKXReport &FReport;
    const TKXFields &FFields;
    TKXUndoStack FHistory;
};

} // namespace korvex
