// Listing the saved reports of a component: GetReportNames over directories of growing
// report counts, and over large reports, whose size must not matter; beside it the floor, a
// loop that opens, reads 4 KiB of and closes each file, over the same directories.

#include "ListingFloor.h"
#include "common/HeapCounter.h"
#include "common/ReportFixture.h"

#include <benchmark/benchmark.h>

using namespace korvex;
using namespace korvex::bench;

namespace {

void PerFile(benchmark::State &state, int reportCount)
{
    state.counters["time/file"] = benchmark::Counter(
        reportCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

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
    PerFile(state, reportCount);
}

void BM_ListingFloor(benchmark::State &state)
{
    const int reportCount = int(state.range(0));
    const int lineCount = int(state.range(1));
    ReportFixture fixture(lineCount, reportCount);
    if (!fixture.Ok()) {
        state.SkipWithError("cannot write the report files");
        return;
    }
    const std::string dir = fixture.Korvex().ResolvedFileDir().toStdString();
    const std::string component = fixture.Korvex().Name().toStdString();
    if (ListReportNamesFloor(dir, component).size() != std::size_t(reportCount)) {
        state.SkipWithError("the floor does not list every report");
        return;
    }
    const HeapMeter heap;
    for (auto _ : state)
        benchmark::DoNotOptimize(ListReportNamesFloor(dir, component).size());
    heap.Report(state, reportCount);
    PerFile(state, reportCount);
}

void Sizes(benchmark::internal::Benchmark *b)
{
    b->Args({10, 10})
        ->Args({100, 10})
        ->Args({1000, 10})
        ->Args({10000, 10})
        ->Args({100, 10000})
        ->ArgNames({"files", "lines"})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GetReportNames)->Apply(Sizes);
BENCHMARK(BM_ListingFloor)->Apply(Sizes);

} // namespace
