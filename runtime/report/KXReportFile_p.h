#pragma once

#include "korvexcore_export.h"

namespace korvex {

// Whether TKXReport::LoadFromFile reads a report file in one pass (the default) or always
// whole, as a file object: the two must give the same report, the same errors included,
// which a test compares.
KORVEXCORE_EXPORT void ReadReportFilesInOnePass(bool onePass);

} // namespace korvex
