// libFuzzer target: arbitrary bytes as a saved report (ReportFileCheck.h).

#include "ReportFileCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static korvex::fuzz::Harness harness;
    if (const auto broken =
            korvex::fuzz::CheckReportFile(harness, korvex::fuzz::Bytes(data, size))) {
        std::fprintf(stderr, "invariant broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
