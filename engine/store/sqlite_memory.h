#pragma once
// SQLite's memory, kept for reuse: each write frees and allocates the same few blocks (journal
// bitmaps, statement registers), so recycling them leaves a steady write off the heap.

namespace engine {

// Installs the recycling allocator before SQLite's first use; once a process has used SQLite
// it keeps the allocator it started with. Safe to call any number of times.
void UseRecyclingSqliteMemory();

}  // namespace engine
