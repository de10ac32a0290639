/*
 * Keeps one TKXRowView per report line, so that FRows[i] shows line i. Edits arrive through
 * LinesChanged, which refills, drops or inserts rows and renumbers those after them; Reset takes
 * the same path from an empty list. Clicks come back from a row through Clicked, keys and drags
 * through eventFilter, which has Locate turn a widget into a line and part. Rows take their font
 * and focus policy when they are made, so changing either rebuilds the rows already there.
 */
#include "report/KXReportView.h"

#include "core/KXFields.h"
#include "gui/Guard.h"
#include "report/KXReport.h"
#include "report/KXRowAccessible_p.h"
#include "report/KXRowView_p.h"
#include "report/KXSelectionEditor.h"
#include "report/ValueList.h"
#include "support/KXStrings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace korvex {

// The report, fields and container are held by reference or pointer and must stay alive while the
// view uses them. The container learns of its view before the first row exists, because the
// accessibility factory looks the view up from a row's button.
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
    InstallRowAccessibility();
    SetViewOfContainer(container, this);
}

// Defined here because destroying FRows needs the complete TKXRowView.
TKXReportView::~TKXReportView() = default;

void TKXReportView::SetLinkStyle(const QFont &font, const QColor &color)
{
    FLinkFont = font;
    FLinkColor = color;
    if (!FRows.empty())
        Reset();
}

void TKXReportView::SetKeyHandler(TKeyHandler handler)
{
    FOnKey = std::move(handler);
    if (!FRows.empty())
        Reset();
}

void TKXReportView::SetMarkColor(const QColor &color)
{
    FMarkColor = color;
    if (!FRows.empty())
        Reset();
}

bool TKXReportView::Locate(const QObject *widget, int &line, TPart &part) const
{
    const auto *w = qobject_cast<const QWidget *>(widget);
    if (!w || w->parentWidget() != FContainer)
        return false;
    // The place gives the row: a word at y 60 belongs to row 60 / 20 = 3. The comparison below
    // confirms it, so a widget of a dropped row that still awaits deletion is not taken for the
    // row now at its place.
    const int row = w->y() / RowHeight;
    for (const TPart candidate :
         {TPart::Button, TPart::Value, TPart::Field, TPart::Comparison, TPart::Value2}) {
        if (Widget(row, candidate) == w) {
            line = row;
            part = candidate;
            return true;
        }
    }
    return false;
}

bool TKXReportView::eventFilter(QObject *watched, QEvent *event)
{
    int line = 0;
    TPart part = TPart::Button;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Returning false lets the widget handle the key itself.
        if (FOnKey && Locate(watched, line, part)) {
            bool used = false;
            platform::Guarded([&] { used = FOnKey(line, part, *static_cast<QKeyEvent *>(event)); });
            return used;
        }
        break;
    case QEvent::MouseButtonPress:
        FPressedAt = static_cast<QMouseEvent *>(event)->position().toPoint();
        break;
    case QEvent::MouseMove: {
        // A button dragged far enough starts dragging its row instead of being clicked.
        const auto *move = static_cast<QMouseEvent *>(event);
        auto *button = qobject_cast<QPushButton *>(watched);
        if (FOnDrag && button && button->isDown() && (move->buttons() & Qt::LeftButton)
            && (move->position().toPoint() - FPressedAt).manhattanLength()
                >= QApplication::startDragDistance()
            && Locate(watched, line, part)) {
            // A QPushButton clicks on release only while it is down, so raising it keeps the drag
            // from also counting as a click.
            button->setDown(false);
            platform::Guarded([&] { FOnDrag(line); });
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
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
    // Looked up again, since row refers to a destroyed object once the row has been replaced.
    FRows[std::size_t(line)]->Show(content, line);
    AnnounceRowName(Widget(line, TPart::Button));
}

// The report must already hold the new lines, as the rows are filled from it. With first 2,
// removed 1 and inserted 3, row 2 is refilled, new rows come in at 3 and 4, and those from 5 on
// are moved.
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
            // The position is taken from begin() each time, because an insertion can invalidate
            // iterators.
            FRows.insert(FRows.begin() + first + k, std::make_unique<TKXRowView>(*this, listTop));
            Show(first + k);
        }
    }
    for (int i = first + inserted; i < Count(); ++i) {
        FRows[std::size_t(i)]->MoveTo(i, FReport.Line(i));
        // Its number is part of its name.
        AnnounceRowName(Widget(i, TPart::Button));
    }
}

QWidget *TKXReportView::Widget(int line, TPart part) const
{
    if (line < 0 || line >= Count() || !FRows[std::size_t(line)])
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
    // Tested before the operand, so the placeholder is neither split as a list nor looked up as a
    // field.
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

QString TKXReportView::Sentence(int line) const
{
    if (line < 0 || line >= FReport.Count())
        return {};
    const TKXLineVariant &content = FReport.Line(line);
    if (const auto *list = std::get_if<TKXListTop>(&content))
        return FListKinds.value(list->Kind) + u' ' + FRest;
    const auto &criterion = std::get<TKXCriterion>(content);
    QStringList words{FieldCaption(criterion.Field),
                      FComparisons.value(criterion.Comparison)};
    if (criterion.UsesFirstValue())
        words << ValueCaption(criterion);
    if (criterion.UsesSecondValue())
        words << FAnd << criterion.Value2;
    return words.join(u' ');
}

void TKXReportView::Clicked(const TKXRowView &row, TPart part)
{
    if (FOnClick)
        FOnClick(row.Index(), part);
}

} // namespace korvex
