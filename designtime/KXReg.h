#pragma once

#include "korvexdt_export.h"

namespace korvex {

/// Puts the components on the palette page "Korvex" and connects the property editors to
/// their properties. The designer calls it once when it loads the package.
KORVEXDT_EXPORT void Register();

} // namespace korvex
