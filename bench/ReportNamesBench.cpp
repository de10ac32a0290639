// Listing the saved reports of a component: GetReportNames over directories of growing
// report counts, and over large reports, whose size must not matter.

#include "common/HeapCounter.h"
#include "common/ReportFixture.h"

#include <benchmark/benchmark.h>

using namespace korvex;
using namespace korvex::bench;

namespace {

void BM_GetReportNames(benchmark::State &state)
{
    const int reportCount = int(state.range(0));
    const int lineCount = int(state.range(1));
    ReportFixture fixture(lineCount, reportCount);
    if (!fixture.Ok()) {
        state.SkipWithError("cannot write the report files");
        return;
    }
    const HeapMeter heap;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.Korvex().GetReportNames().size());
    heap.Report(state, reportCount);
    state.counters["time/file"] = benchmark::Counter(
        reportCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_GetReportNames)
    ->Args({10, 10})
    ->Args({100, 10})
    ->Args({1000, 10})
    ->Args({100, 10000})
    ->ArgNames({"files", "lines"})
    ->Unit(benchmark::kMillisecond);

} // namespace
