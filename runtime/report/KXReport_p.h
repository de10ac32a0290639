/*
 * Holds the data of a TKXReport, with its lines as variants that At opens to their common TKXLine.
 */
#pragma once

#include "report/KXReport.h"

#include <vector>

namespace korvex {

struct TKXReport::Private
{
    explicit Private(QObject *owner)
        : OwnerComponent(owner)
    {
    }

    // The index is not checked; callers keep it from 0 to Count() - 1.
    TKXLine &At(int index) { return LineOf(FLines[std::size_t(index)]); }
    const TKXLine &At(int index) const { return LineOf(FLines[std::size_t(index)]); }
    int Count() const { return int(FLines.size()); }

    QObject *OwnerComponent;
    QString ReportName;
    const TKXReportType *RepType = nullptr;
    QStringList SortFields;
    QStringList DescendingSortFields;
    TKXListTop FTopLine;
    int FCurrent = -1;
    std::vector<TKXLineVariant> FLines;
};

} // namespace korvex
