#pragma once

#include "report/KXReport.h"
#include "support/KXUndoStack.h"

#include <QObject>
#include <QString>

namespace korvex {

class TKXFields;

// Every change of a report's selection: the commands of the dialog's menus and the choices of
// its word lists, each acting on the report's current line with the rules of the dialog, and
// each undoable. Nothing else changes the lines of a report that is being edited; views follow
// the signals. Commands raise EInvalidOperation when the current line is not of the kind they
// act on (a list command on a criterion, a word of a criterion on a list top).
class KORVEXCORE_EXPORT TKXSelectionEditor : public QObject
{
    Q_OBJECT

public:
    // fields: the component's fields; a new criterion starts with the first of them.
    TKXSelectionEditor(TKXReport &report, const TKXFields &fields, QObject *parent = nullptr);
    ~TKXSelectionEditor() override;

    TKXReport &Report() const { return FReport; }

    // The line the commands act on: -1 for the top sentence.
    int CurrentLine() const { return FReport.CurrentIndex(); }
    // EListError outside -1..Count-1.
    void SetCurrentLine(int index);

    // --- the menus ---

    // A criterion (a list with one criterion) after the current line: directly after a
    // criterion, after the whole list of a list top, which makes the list's last line current.
    void NewCriterionAfter();
    void NewListAfter();
    // A criterion (a list with one criterion) as the first line of the current list: of the
    // top sentence or of the current list top.
    void NewCriterionInside();
    void NewListInside();
    // Removes the current line with the lines of its list and every list this leaves empty;
    // the top sentence becomes current. EListError on the top sentence.
    void DeleteLine();
    // Removes every line; nothing happens without lines.
    void DeleteAll();

    // --- the words of the current line ---

    // Another field resets both values; the same field changes nothing.
    void SetField(const QString &identifier);
    // The values go over to what the new comparison compares with as far as nothing is lost
    // or misread: a value stays a value (also the text of "contains"), becomes a list of one
    // value, and a list of one value becomes that value; a longer list, and a field in place
    // of a value or the other way round, leave the first value unset.
    void SetComparison(TComparison comparison);
    // An empty text is the unset value.
    void SetValue1(const QString &text);
    void SetValue2(const QString &text);
    // The values of "is one of" and "is not one of"; none is the unset value.
    void SetValueList(const QStringList &values);
    // The second field of "is equal to the field"; empty is the unset value.
    void SetComparedField(const QString &identifier);
    void SetListKind(TListKind kind);
    void SetTopKind(TListKind kind);

    // --- undo ---

    bool CanUndo() const { return FHistory.CanUndo(); }
    bool CanRedo() const { return FHistory.CanRedo(); }
    void Undo();
    void Redo();
    // The report was replaced outside the editor (loaded, or emptied for a new report): the
    // history goes and the views show the report anew.
    void Reset();

Q_SIGNALS:
    // The removed lines from first on gave way to the inserted ones.
    void LinesChanged(int first, int removed, int inserted);
    void TopKindChanged();
    // Everything may have changed.
    void ReportReset();
    // After every change, undo and redo included.
    void Changed();

private:
    class TChange;

    // The current line; EInvalidOperation unless it is a criterion (a list top).
    const TKXCriterion &CurrentCriterion() const;
    const TKXListTop &CurrentListTop() const;
    // The lines of a new criterion and of a new list, on level.
    std::vector<TKXLineVariant> NewCriterionLines(int level) const;
    std::vector<TKXLineVariant> NewListLines(int level) const;
    void AddNewCriterion(std::vector<TKXLineVariant> &lines, int level) const;
    // Puts lines in place of count lines from first on, as one change.
    void Replace(int first, int count, std::vector<TKXLineVariant> lines, int currentAfter);
    void ReplaceCurrent(TKXLineVariant line);
    // Applies a change and tells the views.
    void Apply(int first, int count, const std::vector<TKXLineVariant> &lines, TListKind topKind,
               int current);

    TKXReport &FReport;
    const TKXFields &FFields;
    TKXUndoStack FHistory;
};

} // namespace korvex
