#pragma once

// The databases a test runs its statements on, one row of its parameter table each:
//
//   INSTANTIATE_TEST_SUITE_P(Databases, MyTest,
//       ::testing::Values(DatabaseCase{"SQLite", TDatabase::SQLite, sdStandard}, ...),
//       korvex::test::RowName());

#include "core/SQLDialect.h"

namespace korvex::test {

enum class TDatabase { SQLite, PostgreSQL, PostgreSQLNonStandardStrings, MariaDB };

struct DatabaseCase
{
    const char *name;
    TDatabase database;
    TSQLDialect dialect;
};

} // namespace korvex::test
