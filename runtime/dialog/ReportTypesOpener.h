#pragma once

#include "korvexrt_export.h"

namespace korvex {

class TKorvex;
class TKXReportTypes;

// The end user's Fields command: the report types dialog over the component's fields (by
// display label) and its custom report types (the .RTY file), with the run-time texts and,
// when the component's Glyphs is on, the glyphs. After OK edited holds the dialog's report
// types and the result is true; after Cancel edited is untouched. Nothing is saved here.
// Raises EFieldsNotFound ("No fields found!") when the component has no fields.
KORVEXRT_EXPORT bool EditCustomReportTypes(const TKorvex &component, TKXReportTypes &edited);

} // namespace korvex
