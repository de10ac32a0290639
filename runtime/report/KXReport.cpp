#include "report/KXReport.h"

#include "rtl/Exception.h"

#include <algorithm>


namespace korvex {

namespace {

constexpr int kRowHeight = 20;
constexpr int kIndent = 30;

} // namespace

TKXReport::TKXReport(QObject *owner)
    : OwnerComponent(owner)
    , FTopLine(std::make_unique<TKXListTop>(QString(), QString(), owner))
{
    FTopLine->Level = 1;
    FTopLine->LineBtn.SetTag(-1);
    FTopLine->SetTop(-kRowHeight);
    FTopLine->LineBtn.SetLeft(0);
    Adopt(*FTopLine);
    FCurrentLine = FTopLine.get();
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
    if (Get(index) == FCurrentLine)
        FCurrentLine = FTopLine.get();
    Adopt(*line);
    std::swap(FLines[std::size_t(index)], line);
    line->FReport = nullptr;
    return line;
}

TKXLine *TKXReport::Last() const
{
    return Get(Count() - 1);
}

void TKXReport::Delete(int index)
{
    if (Get(index) == FCurrentLine)
        FCurrentLine = FTopLine.get();
    FLines.erase(FLines.begin() + index);
}

void TKXReport::Clear()
{
    FCurrentLine = FTopLine.get();
    FLines.clear();
}

void TKXReport::NewLine(std::unique_ptr<TKXLine> line, int offset, bool show)
{
    if (!line)
        throw platform::EInvalidOperation(QStringLiteral("NewLine: no line to insert"));
    TKXLine &current = *FCurrentLine;
    const int index = current.LineBtn.Tag() + 1;
    if (index < 0 || index > Count())
        platform::ListIndexError(index);

    line->Level = current.Level + offset;
    line->LineBtn.SetLeft(current.LineBtn.Left() + kIndent * offset);
    line->SetTop(current.LineBtn.Top());
    line->LineBtn.SetTag(current.LineBtn.Tag());
    TKXLine *inserted = line.get();
    Adopt(*inserted);
    FLines.insert(FLines.begin() + index, std::move(line));

    if (show) {
        // The layout needs the final font, and the widgets need the layout.
        if (FRowHost)
            inserted->SetFont(FRowHost->LinkFont());
        inserted->AlignLine();
        if (FRowHost)
            inserted->SetParent(FRowHost->RowParent());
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
        line.LineBtn.SetTagAndCaption(tag);
        line.SetTop(line.LineBtn.Top() + kRowHeight * step);
    }
}

void TKXReport::DeleteLines()
{
    const int level = FCurrentLine->Level;
    const int i = FCurrentLine->LineBtn.Tag();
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

    FCurrentLine = FTopLine.get();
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
    if (FCurrentLine != FTopLine.get()) {
        for (int k = a; k < end; ++k) {
            if (FLines[std::size_t(k)].get() == FCurrentLine)
                FCurrentLine = FTopLine.get();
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

void TKXReport::SetCurrentLine(TKXLine *line)
{
    // A line of the report sits at the index its button tag holds, unless Delete or Put
    // left the numbering behind.
    const auto isEntry = [this](const TKXLine *candidate) {
        const int index = candidate->LineBtn.Tag();
        if (index >= 0 && index < Count() && FLines[std::size_t(index)].get() == candidate)
            return true;
        return std::any_of(FLines.begin(), FLines.end(),
                           [candidate](const auto &entry) { return entry.get() == candidate; });
    };
    const bool known = line == FTopLine.get() || (line && line->FReport == this && isEntry(line));
    if (!known)
        throw platform::EInvalidOperation(QStringLiteral("The line is not part of this report"));
    FCurrentLine = line;
}

void TKXReport::LineClicked(TKXLine &line, TKXLine::ClickedPart part)
{
    if (FRowHost)
        FRowHost->LineClicked(line, part);
}

} // namespace korvex
