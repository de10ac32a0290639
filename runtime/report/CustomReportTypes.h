#pragma once

#include "korvexcore_export.h"

// The end user's own report types, stored beside the reports in <Name>.RTY.
namespace korvex {

class TKorvex;
class TKXReportTypes;

/// Replaces the report types stored in the component's file by types.
KORVEXCORE_EXPORT void SaveCustomReportTypes(const TKXReportTypes &types, const TKorvex &component);
/// Appends the stored report types to types; nothing when the file does not exist.
KORVEXCORE_EXPORT void GetCustomReportTypes(TKXReportTypes &types, const TKorvex &component);
/// types := the component's report types, then the custom ones, without fields the component
/// lacks and without report types left empty.
KORVEXCORE_EXPORT void MergeReportTypes(TKXReportTypes &types, const TKorvex &component);

} // namespace korvex
