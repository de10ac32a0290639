#pragma once

#include "korvexdt_export.h"

// The entry points a form designer resolves by name when it loads the design-time package.
extern "C" {

/// The package as the designer lists it: "TKorvex v1.5".
KORVEXDT_EXPORT const char *KorvexPackageDescription();
/// Registers the package's components and property editors (korvex::Register).
KORVEXDT_EXPORT void KorvexPackageRegister();

}
