#pragma once
// The physics world's records, each under a key of index and generation: a key whose record was
// erased finds nothing, even once its slot holds another. Records sit packed for the per-step
// loops; erasing moves the last one into the gap, so hold keys, never pointers, across an
// erase. The engine's slot map can take this one's place.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine::physics_detail {

template <class T>
class RecordMap {
 public:
  HandleId Insert(T value) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.dense = static_cast<uint32_t>(values_.size());
    values_.push_back(std::move(value));
    owners_.push_back(index);
    return {index, slot.generation};
  }

  T* Find(HandleId key) {
    if (key.generation == 0 || key.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[key.index];
    return slot.generation == key.generation ? &values_[slot.dense] : nullptr;
  }
  const T* Find(HandleId key) const { return const_cast<RecordMap*>(this)->Find(key); }

  void Erase(HandleId key) {
    if (!Find(key)) return;
    Slot& slot = slots_[key.index];
    const uint32_t last = static_cast<uint32_t>(values_.size() - 1);
    if (slot.dense != last) {
      values_[slot.dense] = std::move(values_[last]);
      owners_[slot.dense] = owners_[last];
      slots_[owners_[slot.dense]].dense = slot.dense;
    }
    values_.pop_back();
    owners_.pop_back();
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(key.index);
  }

  size_t size() const { return values_.size(); }
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }

 private:
  struct Slot {
    uint32_t dense = 0;
    uint32_t generation = 1;  // 0 never names a live record
  };
  std::vector<T> values_;
  std::vector<uint32_t> owners_;  // the slot of each packed record
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace engine::physics_detail
