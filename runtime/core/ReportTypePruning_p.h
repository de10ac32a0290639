#pragma once

#include "korvexcore_export.h"

namespace korvex {

class TKXFields;
class TKXReportTypes;

// Removes from every report type the field identifiers that fields does not have, then the
// report types left without fields, keeping the order of the rest. One pass and one change
// notification; the report types that stay are the same objects. Used by the component when
// its fields change and by the merge of the custom report types. Returns true when something
// was removed.
KORVEXCORE_EXPORT bool PruneReportTypes(TKXReportTypes &types, const TKXFields &fields);

} // namespace korvex
