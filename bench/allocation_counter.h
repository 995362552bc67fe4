#pragma once

// Counts heap allocations of the benchmark program that includes this header (once: it replaces
// the global operator new), so a benchmark can show what a frame allocates.

#include <atomic>
#include <cstdlib>
#include <new>

namespace AllocationCounter {
inline std::atomic<long> count{0};
}

void* operator new(std::size_t size) {
    AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC takes the replaced pair for a mismatch once it inlines both.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
