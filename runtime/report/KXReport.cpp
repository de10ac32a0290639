#include "report/KXReport.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

// The texts of this file, translated in the context "KXReport".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KXReport)
};

} // namespace

namespace korvex {

// A report may hold a hundred thousand lines: each is its variant and the values it holds.
static_assert(sizeof(TKXLineVariant) <= 88, "a line grew");

TKXReport::TKXReport(QObject *owner)
    : OwnerComponent(owner)
{
}

const TKXLine *TKXReport::CurrentLine() const
{
    return FCurrent < 0 ? &FTopLine : &At(FCurrent);
}

int TKXReport::IndexOf(const TKXLine *line) const
{
    for (int i = 0; i < Count(); ++i) {
        if (&At(i) == line)
            return i;
    }
    return -2;
}

void TKXReport::SetCurrentLine(const TKXLine *line)
{
    const int index = line == &FTopLine ? -1 : IndexOf(line);
    if (index < -1)
        throw platform::EInvalidOperation(TTexts::tr("The line is not part of this report"));
    FCurrent = index;
}

void TKXReport::SetCurrentIndex(int index)
{
    if (index < -1 || index >= Count())
        platform::ListIndexError(index);
    FCurrent = index;
}

const TKXLine *TKXReport::Get(int index) const
{
    return &LineOf(Line(index));
}

const TKXLineVariant &TKXReport::Line(int index) const
{
    if (index < 0 || index >= Count())
        platform::ListIndexError(index);
    return FLines[std::size_t(index)];
}

const TKXLine *TKXReport::Last() const
{
    return Get(Count() - 1);
}

void TKXReport::Splice(int first, int count, std::vector<TKXLineVariant> lines)
{
    const auto at = FLines.begin() + first;
    const std::size_t common = std::min(std::size_t(count), lines.size());
    std::move(lines.begin(), lines.begin() + std::ptrdiff_t(common), at);
    if (std::size_t(count) > common) {
        FLines.erase(at + std::ptrdiff_t(common), at + count);
    } else {
        FLines.insert(at + std::ptrdiff_t(common), std::make_move_iterator(lines.begin() + std::ptrdiff_t(common)),
                      std::make_move_iterator(lines.end()));
    }
    if (FCurrent >= Count())
        FCurrent = -1;
}

void TKXReport::NewLine(TKXLineVariant line, int offset)
{
    LineOf(line).Level = CurrentLine()->Level + offset;
    const int index = FCurrent + 1;
    FLines.insert(FLines.begin() + index, std::move(line));
}

TKXReport::TRange TKXReport::BlockOf(int index) const
{
    const TKXLine &line = *Get(index);
    int end = index + 1;
    if (line.IsListTop()) {
        while (end < Count() && At(end).Level > line.Level)
            ++end;
    }
    return {index, end - index};
}

TKXReport::TRange TKXReport::DeletionRange(int index) const
{
    const TRange block = BlockOf(index);
    const int level = At(index).Level;
    int first = block.First;
    // The line after the removed lines.
    int next = block.First + block.Count;

    // A list whose only content goes is removed too, up to the first list that keeps some.
    const bool leftLines = Count() - (next - first) > 0;
    if (leftLines && level > 1 && first >= 1 && At(first - 1).IsListTop()
        && (next == Count() || At(next).Level < level)) {
        for (int k = first - 1; k >= 0; --k) {
            const TKXLine &top = At(k);
            if (!top.IsListTop())
                break;
            // Empty: no line of the list's own level follows it once the removed lines
            // are gone.
            const int child = top.Level + 1;
            int j = next;
            while (j < Count() && At(j).Level > child)
                ++j;
            if (j < Count() && At(j).Level >= child)
                break;
            while (next < Count() && At(next).Level > top.Level)
                ++next;
            first = k;
        }
    }
    return {first, next - first};
}

void TKXReport::DeleteLines()
{
    if (FCurrent < 0)
        platform::ListIndexError(FCurrent);
    const TRange range = DeletionRange(FCurrent);
    FLines.erase(FLines.begin() + range.First, FLines.begin() + range.First + range.Count);
    FCurrent = -1;
}

TKXLineVariant TKXReport::Put(int index, TKXLineVariant line)
{
    Line(index);
    std::swap(FLines[std::size_t(index)], line);
    if (FCurrent == index)
        FCurrent = -1;
    return line;
}

void TKXReport::Delete(int index)
{
    Line(index);
    FLines.erase(FLines.begin() + index);
    if (FCurrent == index)
        FCurrent = -1;
    else if (FCurrent > index)
        --FCurrent;
}

void TKXReport::Clear()
{
    FCurrent = -1;
    FLines.clear();
}

} // namespace korvex
