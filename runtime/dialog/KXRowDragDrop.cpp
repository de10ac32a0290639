/*
 * Moves rows of the report by drag and drop, watching the widget that holds them through an event
 * filter. StartDrag packs the line into mime data; while the drag is over the area, DraggedLine
 * decodes it, DropAt turns the pointer position into a target and place, and Allowed asks the
 * editor. Drag moves only place the marker; a drop passes source, target and place to the move
 * callback. DropAt, Allowed and ShowMarker use the editor unchecked, so DraggedLine, which yields
 * nothing without an editor, has to come first.
 */
#include "dialog/KXRowDragDrop_p.h"

#include "gui/Guard.h"
#include "gui/Mirroring.h"
#include "report/KXReport.h"
#include "report/KXReportView.h"

#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QWidget>

namespace korvex {

namespace {

const QString kRowFormat = QStringLiteral("application/x-korvex-row");
constexpr int kRowHeight = TKXReportView::RowHeight;
constexpr int kIndent = TKXReportView::Indent;

} // namespace

// The marker is a child of area, so Qt deletes it with area, and it is positioned in the same
// coordinates as the drop points.
TKXRowDragDrop::TKXRowDragDrop(QWidget *area, TMove move, QObject *parent)
    : QObject(parent)
    , FArea(area)
    , FMove(std::move(move))
    , FMarker(new QFrame(area))
{
    setObjectName(QStringLiteral("RowDragDrop"));
    FMarker->setObjectName(QStringLiteral("DropMarker"));
    FMarker->setFrameShape(QFrame::NoFrame);
    FMarker->setAutoFillBackground(true);
    QPalette palette = FMarker->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    FMarker->setPalette(palette);
    FMarker->hide();
    // Drag events over children that accept no drops go to area as well, so the filter there
    // covers the rows' widgets.
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

QMimeData *TKXRowDragDrop::MimeData(int line) const
{
    auto *data = new QMimeData;
    data->setData(kRowFormat, QByteArray::number(quintptr(this)) + ':' + QByteArray::number(line));
    return data;
}

std::optional<int> TKXRowDragDrop::DraggedLine(const QDropEvent &event) const
{
    const QMimeData *data = event.mimeData();
    if (!data || !data->hasFormat(kRowFormat) || !FEditor)
        return std::nullopt;
    const QList<QByteArray> parts = data->data(kRowFormat).split(':');
    bool ours = false;
    bool numbered = false;
    if (parts.size() != 2 || parts.at(0).toULongLong(&ours) != quintptr(this) || !ours)
        return std::nullopt;
    const int line = parts.at(1).toInt(&numbered);
    // The count may differ from when the drag began, so the line is checked against the report as
    // it is now.
    if (!numbered || line < 0 || line >= FEditor->Report().Count())
        return std::nullopt;
    return line;
}

TKXRowDragDrop::TDrop TKXRowDragDrop::DropAt(const QPoint &point) const
{
    const TKXReport &report = FEditor->Report();
    const int count = report.Count();
    if (count == 0)
        return {-1, TPlace::Inside};
    // Without this, a point more than a row above the area would divide to a negative row.
    if (point.y() < 0)
        return {0, TPlace::Before};
    // If rows were 20 high, y = 47 would be row 2 with remainder 7, so before it; y = 55 leaves
    // 15, so after or inside it.
    const int row = point.y() / kRowHeight;
    if (row >= count) {
        // Below the rows: last under the top sentence.
        int last = count - 1;
        // With the top line at level 1 and rows at levels 1, 1, 2, 2, this steps from row 3 back
        // to row 1.
        while (last > 0 && report.Get(last)->Level > report.TopLine()->Level)
            --last;
        return {last, TPlace::After};
    }
    if (point.y() % kRowHeight < kRowHeight / 2)
        return {row, TPlace::Before};
    return {row, report.Get(row)->IsListTop() ? TPlace::Inside : TPlace::After};
}

bool TKXRowDragDrop::Allowed(int source, const TDrop &drop) const
{
    const int current = FEditor->CurrentLine();
    // CanMoveTo judges the editor's current line, so the source stands in for it during the
    // question and the old line is put back.
    FEditor->SetCurrentLine(source);
    const bool allowed = FEditor->CanMoveTo(drop.Target, drop.Place);
    FEditor->SetCurrentLine(current);
    return allowed;
}

void TKXRowDragDrop::ShowMarker(const TDrop &drop)
{
    const TKXReport &report = FEditor->Report();
    int top = 0;
    int level = report.TopLine()->Level;
    if (drop.Target >= 0) {
        const TKXReport::TRange block = report.BlockOf(drop.Target);
        level = report.Get(drop.Target)->Level;
        switch (drop.Place) {
        case TPlace::Before:
            top = drop.Target * kRowHeight;
            break;
        case TPlace::After:
            // After means after the target's whole block: one starting at row 2 with 3 rows puts
            // the marker below row 4.
            top = (block.First + block.Count) * kRowHeight;
            break;
        case TPlace::Inside:
            top = (drop.Target + 1) * kRowHeight;
            ++level;
            break;
        }
    }
    const int left = kIndent * (level - 1);
    // The 2 pixel line ends on the row boundary; the limits keep it inside the top edge and at
    // least 10 wide.
    platform::SetLogicalGeometry(
        FMarker, QRect(left, std::max(0, top - 2), std::max(10, FArea->width() - left), 2));
    FMarker->show();
    FMarker->raise();
}

void TKXRowDragDrop::StartDrag(int line, QWidget *source)
{
    auto *drag = new QDrag(source);
    drag->setMimeData(MimeData(line));
    drag->setPixmap(source->grab());
    // exec returns only when the drag has ended, so the marker is cleared even if it was given up.
    drag->exec(Qt::MoveAction);
    FMarker->hide();
}

bool TKXRowDragDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FArea)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const std::optional<int> line = DraggedLine(*drag);
        const TDrop drop = line ? DropAt(drag->position().toPoint()) : TDrop();
        if (line && Allowed(*line, drop)) {
            drag->setDropAction(Qt::MoveAction);
            drag->accept();
            ShowMarker(drop);
        } else {
            // A drag enter that is refused would end the drag over the whole area.
            if (event->type() == QEvent::DragEnter && line)
                drag->accept();
            else
                drag->ignore();
            FMarker->hide();
        }
        return true;
    }
    case QEvent::DragLeave:
        FMarker->hide();
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Qt sends no drag leave after a drop, so the marker has to go here.
        FMarker->hide();
        const std::optional<int> line = DraggedLine(*drop);
        if (!line)
            return true;
        const TDrop place = DropAt(drop->position().toPoint());
        if (!Allowed(*line, place)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        // An exception must not pass through Qt's event delivery, so the callback runs guarded.
        platform::Guarded([&] { FMove(*line, place.Target, place.Place); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace korvex
