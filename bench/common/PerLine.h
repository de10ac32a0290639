#pragma once

#include <benchmark/benchmark.h>

namespace korvex::bench {

// Reports the time per report line and makes lineCount the size the complexity is fitted to.
inline void PerLine(benchmark::State &state, int lineCount)
{
    state.SetComplexityN(lineCount);
    state.counters["time/line"] = benchmark::Counter(
        lineCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace korvex::bench
