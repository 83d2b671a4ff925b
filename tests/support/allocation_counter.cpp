/*
 * Replaces global new and delete so that requests bump one atomic counter and then go to malloc,
 * with free on the other side. The total only grows, so a caller compares two readings.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready for allocations made while other statics are being
// constructed.
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t n) {
  // Relaxed order is enough because the counter guards no other data.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the throwing forms would take for exhaustion.
  return std::malloc(n ? n : 1);
}
}  // namespace

// Replacing the plain and nothrow forms (std::stable_sort's buffers use the latter) keeps every
// new matched with the delete below.
void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace parkour::testing {

long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace parkour::testing
