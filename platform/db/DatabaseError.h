#pragma once

#include "korvexdb_export.h"

#include "rtl/Exception.h"

namespace korvex::platform {

/// A database that is not defined or cannot be reached, a table that is not there, a bad alias
/// file: the message names the alias, the table or the file, and carries the driver's text.
KORVEX_DECLARE_EXCEPTION(EDatabaseError, Exception, KORVEXDB_EXPORT)

} // namespace korvex::platform
