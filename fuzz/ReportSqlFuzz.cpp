// libFuzzer target: a saved report converted to SQL, checked on SQLite and after a save
// (ReportSqlCheck.h).

#include "ReportSqlCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static korvex::fuzz::Harness harness;
    static korvex::fuzz::SqliteTables tables;
    if (const auto broken =
            korvex::fuzz::CheckReportSql(harness, tables, korvex::fuzz::Bytes(data, size))) {
        std::fprintf(stderr, "invariant broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
