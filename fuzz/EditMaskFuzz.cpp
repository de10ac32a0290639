// libFuzzer target: the edit-mask engine (EditMaskCheck.h).

#include "EditMaskCheck.h"

#include <cstdio>
#include <cstdlib>

// Runs one input through CheckEditMask; a broken invariant is printed and aborts the process,
// which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const auto broken = korvex::fuzz::CheckEditMask(korvex::fuzz::Bytes(data, size))) {
        std::fprintf(stderr, "invariant broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
