/*
 * Keeps a report's lines as one flat vector in display order, where nesting exists only as each
 * line's Level, and edits them relative to a current line. The current line is an index, with -1
 * for the top sentence, which lives outside the vector. NewLine inserts after it and DeleteLines
 * removes it with whatever DeletionRange adds; the edits that take lines away then move or reset
 * the index. Pointers, references and spans handed out point into the vector, so an insertion or
 * removal can invalidate them.
 */
#include "report/KXReport.h"
#include "report/KXReport_p.h"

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
    : d(std::make_unique<Private>(owner))
{
}

TKXReport::~TKXReport() = default;
// Moving takes the private data away and leaves d null, so the accessors of a moved-from report
// would dereference null.
TKXReport::TKXReport(TKXReport &&other) noexcept = default;
TKXReport &TKXReport::operator=(TKXReport &&other) noexcept = default;

QObject *TKXReport::OwnerComponent() const
{
    return d->OwnerComponent;
}

void TKXReport::SetOwnerComponent(QObject *owner)
{
    d->OwnerComponent = owner;
}

const QString &TKXReport::ReportName() const
{
    return d->ReportName;
}

void TKXReport::SetReportName(const QString &name)
{
    d->ReportName = name;
}

const TKXReportType *TKXReport::RepType() const
{
    return d->RepType;
}

void TKXReport::SetRepType(const TKXReportType *reportType)
{
    d->RepType = reportType;
}

const QStringList &TKXReport::SortFields() const
{
    return d->SortFields;
}

// The descending list is not adjusted here. An entry left there without a matching sort field has
// no effect on saving, as SaveToFile walks the sort fields.
void TKXReport::SetSortFields(const QStringList &fields)
{
    d->SortFields = fields;
}

const QStringList &TKXReport::DescendingSortFields() const
{
    return d->DescendingSortFields;
}

void TKXReport::SetDescendingSortFields(const QStringList &fields)
{
    d->DescendingSortFields = fields;
}

// The match is exact, letter case included, so both lists must spell a field the same way.
bool TKXReport::SortsDescending(const QString &sortField) const
{
    return d->DescendingSortFields.contains(sortField);
}

TListKind TKXReport::TopKind() const
{
    return d->FTopLine.Kind;
}

void TKXReport::SetTopKind(TListKind kind)
{
    d->FTopLine.Kind = kind;
}

const TKXListTop *TKXReport::TopLine() const
{
    return &d->FTopLine;
}

int TKXReport::CurrentIndex() const
{
    return d->FCurrent;
}

int TKXReport::Count() const
{
    return d->Count();
}

std::span<const TKXLineVariant> TKXReport::Lines() const
{
    return d->FLines;
}

const TKXLine *TKXReport::CurrentLine() const
{
    return d->FCurrent < 0 ? &d->FTopLine : &d->At(d->FCurrent);
}

// Finds the line by address, so an equal copy is not found. Failure is -2 because -1 already means
// the top sentence.
int TKXReport::IndexOf(const TKXLine *line) const
{
    for (int i = 0; i < d->Count(); ++i) {
        if (&d->At(i) == line)
            return i;
    }
    return -2;
}

void TKXReport::SetCurrentLine(const TKXLine *line)
{
    const int index = line == &d->FTopLine ? -1 : IndexOf(line);
    if (index < -1)
        throw platform::EInvalidOperation(TTexts::tr("The line is not part of this report"));
    d->FCurrent = index;
}

void TKXReport::SetCurrentIndex(int index)
{
    if (index < -1 || index >= d->Count())
        platform::ListIndexError(index);
    d->FCurrent = index;
}

const TKXLine *TKXReport::Get(int index) const
{
    return &LineOf(Line(index));
}

const TKXLineVariant &TKXReport::Line(int index) const
{
    if (index < 0 || index >= d->Count())
        platform::ListIndexError(index);
    return d->FLines[std::size_t(index)];
}

// An empty report asks Get for index -1, which raises the list error.
const TKXLine *TKXReport::Last() const
{
    return Get(d->Count() - 1);
}

// Overwrites what both sides have in common, then erases or inserts the rest: three old lines and
// one new make one overwrite and two erasures. first and count are not checked. The current index
// is reset only when it falls past the end; otherwise it stays and may now name another line.
void TKXReport::Splice(int first, int count, std::vector<TKXLineVariant> lines)
{
    const auto at = d->FLines.begin() + first;
    const std::size_t common = std::min(std::size_t(count), lines.size());
    std::move(lines.begin(), lines.begin() + std::ptrdiff_t(common), at);
    if (std::size_t(count) > common) {
        d->FLines.erase(at + std::ptrdiff_t(common), at + count);
    } else {
        d->FLines.insert(at + std::ptrdiff_t(common), std::make_move_iterator(lines.begin() + std::ptrdiff_t(common)),
                      std::make_move_iterator(lines.end()));
    }
    if (d->FCurrent >= d->Count())
        d->FCurrent = -1;
}

void TKXReport::NewLine(TKXLineVariant line, int offset)
{
    // The level is read before the insertion, which may move the current line in memory. With the
    // current line at index 2 on level 1, offset 1 gives a line at index 3 on level 2.
    LineOf(line).Level = CurrentLine()->Level + offset;
    const int index = d->FCurrent + 1;
    d->FLines.insert(d->FLines.begin() + index, std::move(line));
}

// The block ends at the first line that is not deeper than the list top: for levels 1, 2, 2, 1
// with a list top first, BlockOf(0) is {0, 3}. A criterion is a block of one.
TKXReport::TRange TKXReport::BlockOf(int index) const
{
    const TKXLine &line = *Get(index);
    int end = index + 1;
    if (line.IsListTop()) {
        while (end < d->Count() && d->At(end).Level > line.Level)
            ++end;
    }
    return {index, end - index};
}

// Take a criterion on level 1, a list top on 1, a list top on 2, a criterion on 3 and a criterion
// on 1. Deleting index 3 empties the inner list and then the outer one, which gives {1, 3}. Were
// the last line on level 2, the outer list would keep it and the range would be {2, 2}.
TKXReport::TRange TKXReport::DeletionRange(int index) const
{
    const TRange block = BlockOf(index);
    const int level = d->At(index).Level;
    int first = block.First;
    // The line after the removed lines.
    int next = block.First + block.Count;

    // A list whose only content goes is removed too, up to the first list that keeps some.
    const bool leftLines = d->Count() - (next - first) > 0;
    // A list top directly before and a shallower line or the end directly after mean that the
    // block is its list's only content.
    if (leftLines && level > 1 && first >= 1 && d->At(first - 1).IsListTop()
        && (next == d->Count() || d->At(next).Level < level)) {
        for (int k = first - 1; k >= 0; --k) {
            const TKXLine &top = d->At(k);
            if (!top.IsListTop())
                break;
            // Empty: no line of the list's own level follows it once the removed lines
            // are gone.
            const int child = top.Level + 1;
            int j = next;
            while (j < d->Count() && d->At(j).Level > child)
                ++j;
            if (j < d->Count() && d->At(j).Level >= child)
                break;
            // Deeper lines that follow the emptied list go with it. The loop moves only where
            // levels skip a step.
            while (next < d->Count() && d->At(next).Level > top.Level)
                ++next;
            first = k;
        }
    }
    return {first, next - first};
}

void TKXReport::DeleteLines()
{
    if (d->FCurrent < 0)
        platform::ListIndexError(d->FCurrent);
    const TRange range = DeletionRange(d->FCurrent);
    d->FLines.erase(d->FLines.begin() + range.First, d->FLines.begin() + range.First + range.Count);
    d->FCurrent = -1;
}

// The new line keeps the level it comes with. Replacing the current line makes the top sentence
// current.
TKXLineVariant TKXReport::Put(int index, TKXLineVariant line)
{
    // Called only for its range check, as in Delete.
    Line(index);
    std::swap(d->FLines[std::size_t(index)], line);
    if (d->FCurrent == index)
        d->FCurrent = -1;
    return line;
}

// Lines nested under a removed list top stay with their levels, so the caller must keep the
// nesting valid. The index follows its line: with 5 current, deleting 2 makes it 4.
void TKXReport::Delete(int index)
{
    Line(index);
    d->FLines.erase(d->FLines.begin() + index);
    if (d->FCurrent == index)
        d->FCurrent = -1;
    else if (d->FCurrent > index)
        --d->FCurrent;
}

// LoadFromFile sets the name and top kind before it calls this, so both must stay untouched here.
void TKXReport::Clear()
{
    d->FCurrent = -1;
    d->FLines.clear();
}

} // namespace korvex
