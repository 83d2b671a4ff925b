#pragma once
// The physics world's records, each under a key of index and generation: a key whose record was
// erased finds nothing, even once its slot holds another. Records sit packed for the per-step
// loops; erasing moves the last one into the gap, so hold keys, never pointers, across an
// erase. The keys are the engine's slot map's, over the packed places.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/slot_map.h"

namespace engine::physics_detail {

template <class T>
class RecordMap {
 public:
  HandleId Insert(T value) {
    const HandleId key = slots_.Acquire();
    slots_[key.index] = static_cast<uint32_t>(values_.size());
    values_.push_back(std::move(value));
    owners_.push_back(key.index);
    return key;
  }

  T* Find(HandleId key) {
    const uint32_t* dense = slots_.Find(key);
    return dense ? &values_[*dense] : nullptr;
  }
  const T* Find(HandleId key) const { return const_cast<RecordMap*>(this)->Find(key); }

  void Erase(HandleId key) {
    const uint32_t* found = slots_.Find(key);
    if (!found) return;
    const uint32_t dense = *found;
    const uint32_t last = static_cast<uint32_t>(values_.size() - 1);
    if (dense != last) {
      values_[dense] = std::move(values_[last]);
      owners_[dense] = owners_[last];
      slots_[owners_[dense]] = dense;
    }
    values_.pop_back();
    owners_.pop_back();
    slots_.Release(key);
  }

  size_t size() const { return values_.size(); }
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }

 private:
  std::vector<T> values_;
  std::vector<uint32_t> owners_;        // the slot of each packed record
  SlotMap<uint32_t, HandleTag> slots_;  // each key's place in values_
};

}  // namespace engine::physics_detail
