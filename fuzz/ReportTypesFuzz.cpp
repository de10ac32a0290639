// libFuzzer target: the custom report types file (ReportTypesCheck.h).

#include "ReportTypesCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built at the first input and kept for the whole process.
    static korvex::fuzz::Harness harness;
    if (const auto broken =
            korvex::fuzz::CheckReportTypes(harness, korvex::fuzz::Bytes(data, size))) {
        std::fprintf(stderr, "invariant broken: %s\n", broken->c_str());
        // The abort is what makes libFuzzer record the input as a crash.
        std::abort();
    }
    return 0;
}
