#pragma once

#include "rtl/Exception.h"

// The configuration and report errors of the component.
namespace korvex {

using platform::Exception;

KORVEX_DECLARE_EXCEPTION(ETablesNotFound, Exception)
KORVEX_DECLARE_EXCEPTION(EFieldsNotFound, Exception)
KORVEX_DECLARE_EXCEPTION(EInvalidReport, Exception)
KORVEX_DECLARE_EXCEPTION(EReportNotFound, Exception)
KORVEX_DECLARE_EXCEPTION(ENoSource, Exception)
KORVEX_DECLARE_EXCEPTION(EInvalidKXComp, Exception)

} // namespace korvex
