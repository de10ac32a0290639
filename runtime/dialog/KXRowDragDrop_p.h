#pragma once

#include "korvexrt_export.h"

#include "report/KXSelectionEditor.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QDropEvent;
class QFrame;
class QMimeData;
class QWidget;

namespace korvex {

// Dragging a row by its button and dropping it with the lines of its list onto another place
// of the rows. Over the upper half of a row the dragged lines go in front of it; over the
// lower half after a criterion, or into a list as its first line; below the last row they go
// last under the top sentence. A line shows where they would go; a place the editor refuses
// (inside the dragged list, where they are already) takes no drop.
class KORVEXRT_EXPORT TKXRowDragDrop : public QObject
{
    Q_OBJECT

public:
    using TPlace = TKXSelectionEditor::TPlace;
    // Moves the lines of source to place, seen from target.
    using TMove = std::function<void(int source, int target, TPlace place)>;

    TKXRowDragDrop(QWidget *area, TMove move, QObject *parent = nullptr);

    // The editor of the rows dropped on.
    void SetEditor(TKXSelectionEditor *editor) { FEditor = editor; }
    // Starts dragging the row of line; returns when it is dropped or given up.
    void StartDrag(int line, QWidget *source);
    // What a drag of line carries: a format of its own and the row, for this dialog only.
    QMimeData *MimeData(int line) const;

    // The place a drop at point of the area is, and whether the dragged row may go there.
    struct TDrop
    {
        int Target = -1;
        TPlace Place = TPlace::Inside;
    };
    TDrop DropAt(const QPoint &point) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The dragged row that a drop event carries; nullopt for anything else.
    std::optional<int> DraggedLine(const QDropEvent &event) const;
    bool Allowed(int source, const TDrop &drop) const;
    void ShowMarker(const TDrop &drop);

    QWidget *FArea;
    TMove FMove;
    QPointer<TKXSelectionEditor> FEditor;
    QFrame *FMarker;
};

} // namespace korvex
