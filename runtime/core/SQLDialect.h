#pragma once

#include "korvexcore_export.h"

#include <QObject>

namespace korvex {
Q_NAMESPACE_EXPORT(KORVEXCORE_EXPORT)

/// How the generated SELECT names its columns and tables and writes its values.
enum TSQLDialect : int {
    /// AS "TABLE"."Label": the text of every earlier version, which existing callers rely on.
    sdLegacy = 0,
    /// AS "Label": one quoted identifier, which SQLite, PostgreSQL and others accept.
    sdStandard = 1,
    /// sdStandard, with a value that holds a backslash written as E'...' with the backslashes
    /// doubled, so the literal means the same whatever standard_conforming_strings says.
    sdPostgreSQL = 2,
    /// MySQL and MariaDB: names in backticks, backslashes doubled in values (the servers'
    /// default treats a backslash in a literal as an escape).
    sdMySQL = 3,
};
Q_ENUM_NS(TSQLDialect)

} // namespace korvex
