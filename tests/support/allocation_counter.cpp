/*
 * Routes ordinary and nothrow new through one function that bumps an atomic counter and calls
 * malloc, with the matching deletes going to free. Under AddressSanitizer a runtime hook also
 * counts mallocs in a second counter. The totals are never reset, so a caller measures a stretch
 * of code by reading before and after it.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook; GCC ships the runtime without this header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t n) {
  // Relaxed order is enough because the counter guards no other data.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the throwing forms would take for exhaustion, so a zero size
  // asks for one byte.
  return std::malloc(n ? n : 1);
}
#if defined(__SANITIZE_ADDRESS__)
std::atomic<long> g_mallocs{0};
void OnMalloc(const volatile void*, std::size_t) {
  g_mallocs.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}
// Installed during static initialisation, so earlier mallocs are not counted; a zero result makes
// MallocCount report -1.
const int g_hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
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
// The size is ignored because free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace parkour::testing {

long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

long MallocCount() {
#if defined(__SANITIZE_ADDRESS__)
  return g_hooked ? g_mallocs.load(std::memory_order_relaxed) : -1;
#else
  return -1;
#endif
}

}  // namespace parkour::testing
