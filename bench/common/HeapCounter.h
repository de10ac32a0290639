#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Every heap allocation of the benchmark program, counted in the program itself: the global
// operator new and delete and the C allocator (which Qt's containers use) are replaced, so
// the figures are exact and the same on every machine. They are those of the calling thread.
namespace korvex::bench {

struct HeapUse
{
    std::int64_t Allocations = 0;
    // Bytes handed out, counted by what the allocator really reserved for each block.
    std::int64_t AllocatedBytes = 0;
    // Bytes held at the moment.
    std::int64_t CurrentBytes = 0;
};

// False in a build whose allocator belongs to a sanitizer; the figures are then zero.
bool HeapCounting();
HeapUse CurrentHeapUse();
// The most bytes held since the last ResetPeak.
std::int64_t PeakBytes();
void ResetPeak();

// Measures the heap over the timed loop of a benchmark and reports it per unit of work:
// allocations, allocated bytes and the peak of extra bytes held during one iteration.
// Construct it right before the loop, call Report right after it.
class HeapMeter
{
public:
    HeapMeter();
    // units: the units of work in one iteration (lines, files).
    void Report(benchmark::State &state, double units) const;

private:
    HeapUse FStart;
};

// Bytes still held by what was built since the snapshot, per unit: what a result keeps.
void ReportHeld(benchmark::State &state, const HeapUse &before, double units);

} // namespace korvex::bench
