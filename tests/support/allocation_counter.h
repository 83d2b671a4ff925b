#pragma once
// Counts every global operator new in the binary that links allocation_counter, so tests and
// benchmarks can check that a steady-state frame never touches the heap.
namespace parkour::testing {

long AllocationCount();

// Every malloc in the process, C libraries' own too (SQLite, Bullet, SDL), where the sanitizer
// runtime reports them; -1 in a build without it.
long MallocCount();

}  // namespace parkour::testing
