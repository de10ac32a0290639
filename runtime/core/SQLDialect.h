#pragma once

#include "korvexcore_export.h"

#include <QObject>

namespace korvex {
Q_NAMESPACE_EXPORT(KORVEXCORE_EXPORT)

// How the generated SELECT names its columns when display labels are on.
enum TSQLDialect : int {
    // AS "TABLE"."Label": the text of every earlier version, which existing callers rely on.
    sdLegacy = 0,
    // AS "Label": one quoted identifier, which SQLite, PostgreSQL and others accept.
    sdStandard = 1,
};
Q_ENUM_NS(TSQLDialect)

} // namespace korvex
