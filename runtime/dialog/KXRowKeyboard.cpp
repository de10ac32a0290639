/*
 * Gives the Visual page its own keyboard navigation over stops, each a pair of line and part, with
 * line -1 for the top sentence. Keys on the rows arrive through the view's key handler and those
 * on the top sentence through the event filter; both end in KeyPressed, which moves the focus or
 * calls a dialog command. Tab is handled apart, in FocusNextPrev, which joins the stops to the
 * dialog's tab order at the tab bar. Stops are looked up afresh for each key, so nothing has to be
 * updated when rows change.
 */
#include "dialog/KXRowKeyboard_p.h"

#include "gui/Guard.h"
#include "report/KXReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace korvex {

TKXRowKeyboard::TKXRowKeyboard(QTabWidget *pages, QWidget *page, QWidget *startButton,
                               QWidget *topKind, QScrollArea *area, TCommands commands,
                               QObject *parent)
    : QObject(parent)
    , FPages(pages)
    , FPage(page)
    , FStartButton(startButton)
    , FTopKind(topKind)
    , FArea(area)
    , FCommands(std::move(commands))
{
    // Click focus takes both widgets out of Qt's own Tab order, so that FocusNextPrev alone
    // decides when Tab reaches them.
    for (QWidget *stop : {startButton, topKind}) {
        stop->setFocusPolicy(Qt::ClickFocus);
        stop->installEventFilter(this);
    }
}

void TKXRowKeyboard::SetRows(TKXReportView *rows)
{
    // FRows turns null when the view is deleted; the other methods then see no rows and only the
    // top sentence remains.
    FRows = rows;
    if (rows) {
        rows->SetKeyHandler([this](int line, TPart part, const QKeyEvent &event) {
            return KeyPressed(line, part, event);
        });
    }
}

QWidget *TKXRowKeyboard::Widget(int line, TPart part) const
{
    if (line < 0) {
        if (part == TPart::Button)
            return FStartButton;
        return part == TPart::Value ? FTopKind : nullptr;
    }
    return FRows ? FRows->Widget(line, part) : nullptr;
}

QList<TKXRowKeyboard::TStop> TKXRowKeyboard::StopsOf(int line) const
{
    QList<TStop> stops;
    for (const TPart part :
         {TPart::Button, TPart::Field, TPart::Comparison, TPart::Value, TPart::Value2}) {
        // isHidden is not true merely because a parent is hidden, so the stops are also found
        // while the page is not showing. The order of the parts in the loop is the order Tab, Left
        // and Right follow.
        if (const QWidget *widget = Widget(line, part); widget && !widget->isHidden())
            stops.append({line, part});
    }
    return stops;
}

bool TKXRowKeyboard::Locate(const QObject *widget, int &line, TPart &part) const
{
    if (widget == FStartButton || widget == FTopKind) {
        line = -1;
        part = widget == FStartButton ? TPart::Button : TPart::Value;
        return true;
    }
    return FRows && FRows->Locate(widget, line, part);
}

std::optional<std::pair<int, TKXRowKeyboard::TPart>> TKXRowKeyboard::Focused() const
{
    int line = 0;
    TPart part = TPart::Button;
    if (Locate(QApplication::focusWidget(), line, part))
        return TStop(line, part);
    return std::nullopt;
}

std::optional<TKXRowKeyboard::TStop> TKXRowKeyboard::Neighbour(const TStop &stop, bool next) const
{
    const QList<TStop> stops = StopsOf(stop.first);
    const qsizetype at = stops.indexOf(stop);
    const qsizetype beside = at + (next ? 1 : -1);
    if (at >= 0 && beside >= 0 && beside < stops.size())
        return stops.at(beside);
    const int count = FRows ? FRows->Count() : 0;
    for (int line = stop.first + (next ? 1 : -1); line >= -1 && line < count;
         line += next ? 1 : -1) {
        const QList<TStop> other = StopsOf(line);
        if (!other.isEmpty())
            return next ? other.first() : other.last();
    }
    return std::nullopt;
}

void TKXRowKeyboard::Focus(int line, TPart part)
{
    const int count = FRows ? FRows->Count() : 0;
    line = std::clamp(line, -1, count - 1);
    QList<TStop> stops = StopsOf(line);
    while (stops.isEmpty() && line >= 0)
        stops = StopsOf(--line);
    if (stops.isEmpty())
        return;
    const TStop stop = stops.contains(TStop(line, part)) ? TStop(line, part) : stops.first();
    QWidget *widget = Widget(stop.first, stop.second);
    // The focus frame shows from the first key on, as it does after Tab.
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::TabFocusReason);
    // The start button and the kind word stand outside the scroll area, so only widgets within it
    // are scrolled to.
    if (FArea->widget() && FArea->widget()->isAncestorOf(widget))
        FArea->ensureWidgetVisible(widget, 10, 10);
}

QWidget *TKXRowKeyboard::NextInTabOrder(QWidget *from, bool next)
{
    QWidget *widget = from;
    for (;;) {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        // The focus chain is a ring, so coming back to the start means that nothing else
        // qualifies.
        if (!widget || widget == from)
            return nullptr;
        if (widget->window() == from->window() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy() && widget->isVisible() && widget->isEnabled())
            return widget;
    }
}

bool TKXRowKeyboard::FocusNextPrev(bool next)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !FPage->isVisible())
        return false;
    QTabBar *tabBar = FPages->tabBar();
    int line = 0;
    TPart part = TPart::Button;
    // From an open pop-up as from the stop that opened it.
    QWidget *from = focus;
    if (FPage->isAncestorOf(focus) && !Locate(focus, line, part) && FCommands.Anchor) {
        if (QWidget *anchor = FCommands.Anchor())
            from = anchor;
    }
    // Inside the stops, Tab goes to the neighbour; at either end it leaves them, backwards to the
    // tab bar and forwards to the first widget outside the page control.
    if (Locate(from, line, part)) {
        if (const std::optional<TStop> stop = Neighbour({line, part}, next)) {
            Focus(stop->first, stop->second);
            return true;
        }
        if (!next) {
            tabBar->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        // Past the last stop: what follows the page control.
        for (QWidget *after = NextInTabOrder(tabBar, true); after;
             after = NextInTabOrder(after, true)) {
            if (!FPages->isAncestorOf(after) && after != tabBar) {
                after->setFocus(Qt::TabFocusReason);
                return true;
            }
            // NextInTabOrder ends only on its own starting widget, which changes with each step
            // here, so a full round has to be noticed at the tab bar.
            if (after == tabBar)
                break;
        }
        return false;
    }
    // The stops stand where the page control's page does.
    if (next && focus == tabBar) {
        // Line -1 is the first in reading order; taking its first stop relies on the start button
        // or the kind word being shown.
        const QList<TStop> first = StopsOf(-1);
        Focus(first.first().first, first.first().second);
        return true;
    }
    if (!next && !FPages->isAncestorOf(focus) && NextInTabOrder(focus, false) == tabBar) {
        const int count = FRows ? FRows->Count() : 0;
        // Shift+Tab that would land on the tab bar enters at the end of the stops instead. With no
        // rows this asks for line -1, so the kind word comes before the start button.
        const QList<TStop> last = StopsOf(count - 1);
        if (!last.isEmpty())
            Focus(last.last().first, last.last().second);
        return true;
    }
    return false;
}

bool TKXRowKeyboard::KeyPressed(int line, TPart part, const QKeyEvent &event)
{
    // Keys of the numeric pad carry this modifier; without it they act like the others.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int count = FRows ? FRows->Count() : 0;
    if (modifiers == Qt::NoModifier) {
        switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FCommands.Open(line, part);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int other = line + (event.key() == Qt::Key_Up ? -1 : 1);
            // The key counts as used at the first and last line too, so it does not go on to the
            // widget.
            if (other < -1 || other >= count)
                return true;
            // The stop in the same place of the row: a row's n-th word goes to the other's.
            const qsizetype column = StopsOf(line).indexOf(TStop(line, part));
            const QList<TStop> stops = StopsOf(other);
            if (!stops.isEmpty()) {
                // From the fourth stop of a row to a line with two, index 3 is cut to 1, the last
                // one there.
                const TStop &stop = stops.at(std::min(column, stops.size() - 1));
                Focus(stop.first, stop.second);
            }
            return true;
        }
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const QList<TStop> stops = StopsOf(line);
            const qsizetype beside =
                stops.indexOf(TStop(line, part)) + (event.key() == Qt::Key_Left ? -1 : 1);
            // Unlike Tab, Left and Right stop at the ends of the line.
            if (beside >= 0 && beside < stops.size())
                Focus(stops.at(beside).first, stops.at(beside).second);
            return true;
        }
        case Qt::Key_Delete:
            // The top sentence cannot be deleted, moved or duplicated, but the key is still used
            // up there. Insert does pass on -1.
            if (line >= 0)
                FCommands.Delete(line);
            return true;
        case Qt::Key_Insert:
            FCommands.Insert(line);
            return true;
        default:
            return false;
        }
    }
    if (modifiers == Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (line >= 0)
                FCommands.Move(line, event.key() == Qt::Key_Up);
            return true;
        case Qt::Key_D:
            if (line >= 0)
                FCommands.Duplicate(line);
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool TKXRowKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    int line = 0;
    TPart part = TPart::Button;
    // Only line -1 is handled here, since the rows' keys already reach KeyPressed through the
    // view's handler.
    if (event->type() == QEvent::KeyPress && Locate(watched, line, part) && line < 0) {
        bool used = false;
        platform::Guarded(
            [&] { used = KeyPressed(line, part, *static_cast<QKeyEvent *>(event)); });
        // A used key is stopped here, so Enter on these stops opens them and does not go on to
        // press the default button.
        return used;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvex
