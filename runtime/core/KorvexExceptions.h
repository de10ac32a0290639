#pragma once

#include "rtl/Exception.h"

/// The configuration and report errors of the component.
namespace korvex {

using platform::Exception;

/// No tables where some are needed: none in the database, fewer than a join needs.
KORVEX_DECLARE_EXCEPTION(ETablesNotFound, Exception, KORVEXCORE_EXPORT)
/// Fields is empty where the component needs fields (Execute, an editor).
KORVEX_DECLARE_EXCEPTION(EFieldsNotFound, Exception, KORVEXCORE_EXPORT)
/// A report file that is damaged or names what the component lacks.
KORVEX_DECLARE_EXCEPTION(EInvalidReport, Exception, KORVEXCORE_EXPORT)
/// No saved report of that name, or no file of it.
KORVEX_DECLARE_EXCEPTION(EReportNotFound, Exception, KORVEXCORE_EXPORT)
/// A combo box without a KVexSource.
KORVEX_DECLARE_EXCEPTION(ENoSource, Exception, KORVEXCORE_EXPORT)
/// A component given as KVexSource that is no TKorvex.
KORVEX_DECLARE_EXCEPTION(EInvalidKXComp, Exception, KORVEXCORE_EXPORT)
/// A report whose tables no chain of joins links: its statement would pair every row of one
/// table with every row of another.
KORVEX_DECLARE_EXCEPTION(ETablesNotJoined, EInvalidReport, KORVEXCORE_EXPORT)
/// Fields that share a display label (TKXFields::DuplicateDisplayLabel).
KORVEX_DECLARE_EXCEPTION(EDuplicateDisplayLabel, Exception, KORVEXCORE_EXPORT)

} // namespace korvex
