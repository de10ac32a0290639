/*
 * Replaces the C allocation functions and C++ new and delete, so that heap use during a benchmark
 * loop can be measured. Each replacement passes the work to glibc's internal allocator and records
 * the block in the calling thread's counters. A HeapMeter takes a snapshot of those counters when
 * constructed, and its Report turns the difference since then into per-unit figures. The peak is
 * one value per thread, so starting a second meter on a thread also restarts the peak for the
 * first.
 */
#include "HeapCounter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace korvex::bench {

namespace {

// Per thread, so that counting costs no locked instruction: the benchmarks do their work on
// the thread that measures it. A block freed by another thread than the one that took it
// would be accounted to the wrong thread; nothing here does that.
struct Counters
{
    std::int64_t Allocations = 0;
    std::int64_t AllocatedBytes = 0;
    std::int64_t CurrentBytes = 0;
    std::int64_t PeakBytes = 0;
};

// Constant initialisation matters because malloc can be called before any constructor has run.
constinit thread_local Counters gCounters;

} // namespace

} // namespace korvex::bench

#ifndef KORVEX_BENCH_NO_HEAP_COUNTING

// glibc's own allocator, under the names it exports for programs that replace malloc.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *block);
}

namespace {

using namespace korvex::bench;

void Taken(void *block)
{
    if (!block)
        return;
    // The usable size may exceed the request: on 64-bit glibc, malloc(1) typically counts as 24
    // bytes. Given asks the same question of the block, so taking and freeing it cancel out.
    const auto size = std::int64_t(malloc_usable_size(block));
    Counters &counters = gCounters;
    ++counters.Allocations;
    counters.AllocatedBytes += size;
    counters.CurrentBytes += size;
    if (counters.CurrentBytes > counters.PeakBytes)
        counters.PeakBytes = counters.CurrentBytes;
}

void Given(void *block)
{
    if (block)
        gCounters.CurrentBytes -= std::int64_t(malloc_usable_size(block));
}

// Calls glibc's internal name because calling malloc here would re-enter the replacement below
// without end.
void *Allocate(std::size_t size)
{
    void *block = __libc_malloc(size);
    Taken(block);
    return block;
}

void *AllocateOrThrow(std::size_t size)
{
    // A zero-size new must still yield a non-null pointer, so it asks for one byte.
    void *block = Allocate(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void *AllocateAligned(std::size_t alignment, std::size_t size)
{
    void *block = __libc_memalign(alignment, size);
    Taken(block);
    return block;
}

void Release(void *block)
{
    // The size has to be read while the block is still allocated.
    Given(block);
    __libc_free(block);
}

} // namespace

extern "C" {

void *malloc(std::size_t size)
{
    return Allocate(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    void *block = __libc_calloc(count, size);
    Taken(block);
    return block;
}

void *realloc(void *block, std::size_t size)
{
    // Counted as a release and a new block, whether or not it stays in place.
    Given(block);
    // The old block may be gone after this call, so its size was subtracted beforehand.
    void *moved = __libc_realloc(block, size);
    // With size 0, glibc frees the block and returns null, so nothing is counted again.
    if (moved)
        Taken(moved);
    else if (block && size != 0)
        Taken(block); // failed: the old block is still held
    return moved;
}

void free(void *block)
{
    Release(block);
}

void *memalign(std::size_t alignment, std::size_t size)
{
    return AllocateAligned(alignment, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    return AllocateAligned(alignment, size);
}

int posix_memalign(void **result, std::size_t alignment, std::size_t size)
{
    void *block = AllocateAligned(alignment, size);
    // Failure is told by the return value alone, and the caller's pointer is left untouched.
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

} // extern "C"

void *operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}

void *operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size == 0 ? 1 : size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size == 0 ? 1 : size);
}

void *operator new(std::size_t size, std::align_val_t alignment)
{
    void *block = AllocateAligned(std::size_t(alignment), size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void *operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

void operator delete(void *block) noexcept
{
    Release(block);
}

void operator delete[](void *block) noexcept
{
    Release(block);
}

// The size passed in is ignored, since Given reads the usable size that was counted.
void operator delete(void *block, std::size_t) noexcept
{
    Release(block);
}

void operator delete[](void *block, std::size_t) noexcept
{
    Release(block);
}

// glibc's free also accepts memalign blocks, so aligned deletes need no path of their own.
void operator delete(void *block, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete[](void *block, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete(void *block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}

void operator delete[](void *block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}

#endif // KORVEX_BENCH_NO_HEAP_COUNTING

namespace korvex::bench {

// When false, the counters stay at zero and must not be read as measurements.
bool HeapCounting()
{
#ifdef KORVEX_BENCH_NO_HEAP_COUNTING
    return false;
#else
    return true;
#endif
}

HeapUse CurrentHeapUse()
{
    return {gCounters.Allocations, gCounters.AllocatedBytes, gCounters.CurrentBytes};
}

std::int64_t PeakBytes()
{
    return gCounters.PeakBytes;
}

void ResetPeak()
{
    // Starts from the bytes already held, not zero, because Taken compares totals.
    gCounters.PeakBytes = gCounters.CurrentBytes;
}

HeapMeter::HeapMeter()
    : FStart(CurrentHeapUse())
{
    ResetPeak();
}

void HeapMeter::Report(benchmark::State &state, double units) const
{
    // Taken first, since adding entries to state.counters allocates too. For example, 5,000
    // allocations over 10 iterations of 100 units give 5 allocs/unit.
    const HeapUse end = CurrentHeapUse();
    const double perUnit = double(state.iterations()) * units;
    if (perUnit <= 0 || !HeapCounting())
        return;
    state.counters["allocs/unit"] = double(end.Allocations - FStart.Allocations) / perUnit;
    state.counters["bytes/unit"] = double(end.AllocatedBytes - FStart.AllocatedBytes) / perUnit;
    // The extra bytes held at the worst moment of the loop, for one iteration's work.
    state.counters["peak/unit"] = double(PeakBytes() - FStart.CurrentBytes) / units;
}

// The caller takes the earlier snapshot on this same thread; the result is negative if more was
// freed than kept since.
void ReportHeld(benchmark::State &state, const HeapUse &before, double units)
{
    if (units <= 0 || !HeapCounting())
        return;
    state.counters["held/unit"] =
        double(CurrentHeapUse().CurrentBytes - before.CurrentBytes) / units;
}

} // namespace korvex::bench
