#include "engine/store/sqlite_memory.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Power-of-two classes from 16 bytes to 64 KiB; larger blocks go straight to malloc.
constexpr int kClasses = 13;
constexpr size_t kSmallest = 16;
// The block's usable size sits in front of it; 16 bytes keep the caller's alignment.
constexpr size_t kHeader = 16;

size_t ClassSize(int c) { return kSmallest << c; }
int ClassOf(size_t n) {
  for (int c = 0; c < kClasses; ++c)
    if (n <= ClassSize(c)) return c;
  return kClasses;
}

// Process-wide because SQLite's allocator is; freed blocks wait on a list per class.
struct Pool {
  std::mutex mutex;
  void* free[kClasses] = {};
};
Pool& pool() {
  static Pool* p = new Pool;  // never destroyed: SQLite may free after static destructors ran
  return *p;
}

size_t& SizeOf(void* block) {
  return *reinterpret_cast<size_t*>(static_cast<char*>(block) - kHeader);
}

void* Malloc(int bytes) {
  if (bytes <= 0) return nullptr;
  const size_t n = static_cast<size_t>(bytes);
  const int c = ClassOf(n);
  const size_t size = c < kClasses ? ClassSize(c) : n;
  if (c < kClasses) {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    if (void* block = p.free[c]) {
      std::memcpy(&p.free[c], block, sizeof(void*));
      return block;
    }
  }
  char* raw = static_cast<char*>(std::malloc(size + kHeader));
  if (!raw) return nullptr;
  void* block = raw + kHeader;
  SizeOf(block) = size;
  return block;
}

void Free(void* block) {
  if (!block) return;
  const int c = ClassOf(SizeOf(block));
  if (c < kClasses && ClassSize(c) == SizeOf(block)) {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    std::memcpy(block, &p.free[c], sizeof(void*));
    p.free[c] = block;
    return;
  }
  std::free(static_cast<char*>(block) - kHeader);
}

int Size(void* block) { return block ? static_cast<int>(SizeOf(block)) : 0; }

void* Realloc(void* block, int bytes) {
  if (!block) return Malloc(bytes);
  const size_t old = SizeOf(block);
  const int c = ClassOf(static_cast<size_t>(bytes));
  if (c < kClasses && ClassSize(c) == old) return block;
  void* moved = Malloc(bytes);
  if (!moved) return nullptr;
  std::memcpy(moved, block, old < static_cast<size_t>(bytes) ? old : static_cast<size_t>(bytes));
  Free(block);
  return moved;
}

int Roundup(int bytes) {
  const int c = ClassOf(static_cast<size_t>(bytes));
  return c < kClasses ? static_cast<int>(ClassSize(c)) : (bytes + 7) & ~7;
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

void UseRecyclingSqliteMemory() {
  static std::once_flag once;
  std::call_once(once, [] {
    static const sqlite3_mem_methods methods{Malloc,  Free, Realloc,  Size,
                                             Roundup, Init, Shutdown, nullptr};
    // Refused (SQLITE_MISUSE) once SQLite has started: it then keeps its own allocator.
    sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
  });
}

}  // namespace engine
