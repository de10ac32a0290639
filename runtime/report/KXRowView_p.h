#pragma once

#include "report/KXLine.h"
#include "report/KXReportView.h"

#include <QPointer>

class QPushButton;

namespace korvex {

class TKXClickLabel;

// The widgets of one shown line: its numbered button and its words, children of the view's
// container. They go with the row; a widget that is delivering the click that removes its
// row goes once that event is done.
class TKXRowView
{
public:
    TKXRowView(TKXReportView &view, bool listTop);
    ~TKXRowView();
    TKXRowView(const TKXRowView &) = delete;
    TKXRowView &operator=(const TKXRowView &) = delete;

    bool IsListTop() const { return FListTop; }
    int Index() const { return FIndex; }
    // Shows line as row index: captions, fonts, layout and place.
    void Show(const TKXLineVariant &line, int index);
    // Only the row's number and place change; line is what it shows.
    void MoveTo(int index, const TKXLineVariant &line);
    QWidget *Widget(TKXReportView::TPart part) const;

private:
    TKXClickLabel *MakeLabel(const char *name, bool link, bool upArrow);
    // The words that are unset where the statement needs a value get the mark colour and a
    // tooltip that says so; the others the link colour and what a click does.
    void ShowHints(const TKXLineVariant &line, int index);
    void SetLinkColor(QWidget *word, const QColor &color);
    void Connect(QObject *sender, TKXReportView::TPart part);
    QList<QWidget *> Widgets() const;

    TKXReportView &FView;
    bool FListTop;
    int FIndex = -1;
    // The row names its number in its tooltips.
    bool FMarked = false;
    QPointer<QPushButton> FButton;
    // A criterion's first value; a list top's list kind.
    QPointer<TKXClickLabel> FValue;
    // "of the following apply:" of a list top.
    QPointer<TKXClickLabel> FRest;
    QPointer<TKXClickLabel> FField;
    QPointer<TKXClickLabel> FComparison;
    QPointer<TKXClickLabel> FAnd;
    QPointer<TKXClickLabel> FValue2;
};

} // namespace korvex
