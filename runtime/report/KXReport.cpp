#include "report/KXReport.h"

#include "rtl/Exception.h"

#include <QWidget>

namespace korvex {

namespace {

constexpr int kRowHeight = 20;
constexpr int kIndent = 30;

} // namespace

TKXReport::TKXReport(QObject *owner)
    : OwnerComponent(owner)
    , TopLine(std::make_unique<TKXListTop>(QString(), QString(), owner))
{
    TopLine->Level = 1;
    TopLine->LineBtn.SetTag(-1);
    TopLine->SetTop(-kRowHeight);
    TopLine->LineBtn.SetLeft(0);
    CurrentLine = TopLine.get();
}

TKXReport::~TKXReport()
{
    Clear();
}

TKXLine *TKXReport::Get(int index) const
{
    if (index < 0 || index >= Count())
        platform::ListIndexError(index);
    return FLines[std::size_t(index)].get();
}

std::unique_ptr<TKXLine> TKXReport::Put(int index, std::unique_ptr<TKXLine> line)
{
    if (!line)
        throw platform::EInvalidOperation(QStringLiteral("Put: no line to store"));
    if (Get(index) == CurrentLine)
        CurrentLine = TopLine.get();
    std::swap(FLines[std::size_t(index)], line);
    return line;
}

TKXLine *TKXReport::Last() const
{
    return Get(Count() - 1);
}

void TKXReport::Delete(int index)
{
    if (Get(index) == CurrentLine)
        CurrentLine = TopLine.get();
    FLines.erase(FLines.begin() + index);
}

void TKXReport::Clear()
{
    CurrentLine = TopLine.get();
    FLines.clear();
}

void TKXReport::NewLine(std::unique_ptr<TKXLine> line, int offset, bool show)
{
    if (!line)
        throw platform::EInvalidOperation(QStringLiteral("NewLine: no line to insert"));
    TKXLine &current = *CurrentLine;
    const int index = current.LineBtn.Tag() + 1;
    if (index < 0 || index > Count())
        platform::ListIndexError(index);

    line->Level = current.Level + offset;
    line->LineBtn.SetLeft(current.LineBtn.Left() + kIndent * offset);
    line->SetTop(current.LineBtn.Top());
    line->LineBtn.SetTag(current.LineBtn.Tag());
    TKXLine *inserted = line.get();
    FLines.insert(FLines.begin() + index, std::move(line));

    if (show) {
        // The layout needs the final font, and the widgets need the layout.
        if (FRowParent)
            inserted->SetFont(FLinkFont);
        inserted->AlignLine();
        if (FRowParent)
            inserted->SetParent(FRowParent);
    }
    UpdateList(index, TUpdateAction::New, 1);
}

void TKXReport::UpdateList(int index, TUpdateAction action, int count)
{
    int step = 0;
    if (action == TUpdateAction::New)
        step = count;
    else if (action == TUpdateAction::Delete)
        step = -count;
    for (int i = std::max(index, 0); i < Count(); ++i) {
        TKXLine &line = *FLines[std::size_t(i)];
        const int tag = line.LineBtn.Tag() + step;
        line.LineBtn.SetTag(tag);
        line.LineBtn.SetCaption(QString::number(tag));
        line.SetTop(line.LineBtn.Top() + kRowHeight * step);
    }
}

void TKXReport::DeleteLines()
{
    const int level = CurrentLine->Level;
    const int i = CurrentLine->LineBtn.Tag();
    int removed;
    if (!Get(i)->IsListTop()) {
        Delete(i);
        removed = 1;
    } else {
        removed = DeleteList(i);
    }

    // A list whose only content went is removed too, up to the first list that keeps some.
    int start = i;
    if (Count() > 0 && level > 1 && i >= 1 && Get(i - 1)->IsListTop()
        && (i == Count() || Get(i)->Level < level)) {
        for (int k = i - 1; k >= 0 && ListIsEmpty(k); --k) {
            removed += DeleteList(k);
            start = k;
        }
    }

    CurrentLine = TopLine.get();
    if (start <= Count() - 1)
        UpdateList(start, TUpdateAction::Delete, removed);
}

int TKXReport::DeleteList(int a)
{
    const TKXLine *top = Get(a);
    if (!top->IsListTop())
        return 0;
    const int level = top->Level;
    int end = a + 1;
    while (end < Count() && FLines[std::size_t(end)]->Level > level)
        ++end;
    if (CurrentLine != TopLine.get()) {
        for (int k = a; k < end; ++k) {
            if (FLines[std::size_t(k)].get() == CurrentLine)
                CurrentLine = TopLine.get();
        }
    }
    FLines.erase(FLines.begin() + a, FLines.begin() + end);
    return end - a;
}

bool TKXReport::ListIsEmpty(int a) const
{
    const TKXLine *top = Get(a);
    if (!top->IsListTop())
        return false;
    const int child = top->Level + 1;
    ++a;
    while (a < Count() && FLines[std::size_t(a)]->Level > child)
        ++a;
    return a == Count() || FLines[std::size_t(a)]->Level < child;
}

void TKXReport::SetRowParent(QWidget *parent, const QFont &linkFont)
{
    FRowParent = parent;
    FLinkFont = linkFont;
}

} // namespace korvex
