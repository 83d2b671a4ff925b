/*
 * Hands out and recycles slots, using generations to tell a new target from an earlier one.
 */
#include "engine/core/handle.h"

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::slots() {
  static std::vector<Slot> s;
  return s;
}

std::vector<uint32_t>& HandleTable::freeList() {
  static std::vector<uint32_t> f;
  return f;
}

HandleId HandleTable::Allocate(void* target) {
  auto& s = slots();
  auto& f = freeList();
  uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<uint32_t>(s.size());
    s.emplace_back();
  }
  s[index].target = target;
  return {index, s[index].generation};
}

void HandleTable::Release(HandleId id) {
  auto& s = slots();
  if (id.generation == 0 || id.index >= s.size() || s[id.index].generation != id.generation) return;
  Slot& slot = s[id.index];
  slot.target = nullptr;
  // Makes old handles stale: after releasing {3, 1}, slot 3 has generation 2 and {3, 1} resolves
  // to null. A wrap skips 0, which is reserved for empty handles.
  if (++slot.generation == 0) slot.generation = 1;
  freeList().push_back(id.index);
}

}  // namespace engine
