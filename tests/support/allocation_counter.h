#pragma once
// Counts every global operator new in the binary that links allocation_counter, so tests and
// benchmarks can check that a steady-state frame never touches the heap.
namespace parkour::testing {

long AllocationCount();

}  // namespace parkour::testing
