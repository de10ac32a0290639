#pragma once

#include "report/KXReportView.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QScrollArea;
class QTabWidget;

namespace korvex {

// The keyboard on the selection dialog's Visual page. The start button and the top sentence's
// kind word (line -1) and every row's button and clickable words are focus stops in reading
// order: Tab and Shift+Tab go through them where the page control stands in the dialog's tab
// order, Up and Down go to the row above and below, Left and Right between the stops of a
// row. Space and Enter open a stop as a click does; Delete, Insert, Ctrl+Up, Ctrl+Down and
// Ctrl+D act on the focused row. The focused stop is scrolled into view.
class TKXRowKeyboard : public QObject
{
    Q_OBJECT

public:
    using TPart = TKXReportView::TPart;

    // What the keys ask of the dialog, for a line (-1: the top sentence).
    struct TCommands
    {
        std::function<void(int line, TPart part)> Open;
        std::function<void(int line)> Delete;
        std::function<void(int line)> Insert;
        std::function<void(int line, bool up)> Move;
        std::function<void(int line)> Duplicate;
        // The stop whose pop-up or value editor is open: Tab there goes on from that stop.
        std::function<QWidget *()> Anchor;
    };

    TKXRowKeyboard(QTabWidget *pages, QWidget *page, QWidget *startButton, QWidget *topKind,
                   QScrollArea *area, TCommands commands, QObject *parent = nullptr);

    // The rows the stops are on; their keys come here from now on.
    void SetRows(TKXReportView *rows);

    // Tab (next) or Shift+Tab from the focused widget, into, through and out of the stops;
    // false when the dialog's own tab order applies.
    bool FocusNextPrev(bool next);
    // Gives the stop the focus, as the keyboard does, and scrolls it into view; a stop that
    // is not there gives it to the nearest one before it.
    void Focus(int line, TPart part);
    // The stop that has the focus; nullopt when none has.
    std::optional<std::pair<int, TPart>> Focused() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using TStop = std::pair<int, TPart>;

    bool KeyPressed(int line, TPart part, const QKeyEvent &event);
    QWidget *Widget(int line, TPart part) const;
    // The stops of a line that are shown, left to right.
    QList<TStop> StopsOf(int line) const;
    std::optional<TStop> Neighbour(const TStop &stop, bool next) const;
    bool Locate(const QObject *widget, int &line, TPart &part) const;
    // The first widget after (before) from in the dialog's tab order that takes the focus.
    static QWidget *NextInTabOrder(QWidget *from, bool next);

    QTabWidget *FPages;
    QWidget *FPage;
    QWidget *FStartButton;
    QWidget *FTopKind;
    QScrollArea *FArea;
    TCommands FCommands;
    QPointer<TKXReportView> FRows;
};

} // namespace korvex
