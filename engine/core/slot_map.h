#pragma once
// Generational slots behind every weak id of the engine (objects, tasks, tweens).
//
// An id is a slot index, the slot's generation when it was handed out and the tag of the map
// that made it. Releasing a slot bumps its generation, so an old id never names the slot's next
// occupant; tags are unique in the process, so an id of one map (one engine) never names
// anything in another, even though every map starts its generations alike.
//
// Values stay constructed in free slots: a reused slot keeps its buffers, and the owner resets
// what it needs. With kChunkBits > 0 slots live in fixed chunks whose addresses never move, so a
// reference survives the map growing under it.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

template <class Tag>
struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // odd while the slot is live, so 0 never names one
  uint32_t owner = 0;       // the map's tag; 0 is no map's
  friend bool operator==(const SlotId&, const SlotId&) = default;
  explicit operator bool() const { return generation != 0; }
};

namespace slot_detail {
// A fresh tag for each map made in this process.
uint32_t NextTag();
}  // namespace slot_detail

template <class T, class Tag, uint32_t kChunkBits = 0>
class SlotMap {
 public:
  using Id = SlotId<Tag>;

  SlotMap() : tag_(slot_detail::NextTag()) {}
  SlotMap(const SlotMap&) = delete;
  SlotMap& operator=(const SlotMap&) = delete;

  // A free slot (the most recently freed first), live from now on.
  Id Acquire() {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = size_++;
      if constexpr (kChunkBits == 0)
        storage_.emplace_back();
      else if ((index >> kChunkBits) >= storage_.size())
        storage_.push_back(std::make_unique<Slot[]>(size_t{1} << kChunkBits));
    }
    Slot& s = SlotAt(index);
    ++s.generation;  // even (free) to odd (live)
    ++live_;
    return {index, s.generation, tag_};
  }

  // The id and every copy of it read as dead from now on; the slot is not handed out again
  // until Recycle, so a value still in use (a callback on the stack) stays put. False when the
  // id was not live.
  bool Retire(Id id) {
    if (!Live(id)) return false;
    ++SlotAt(id.index).generation;
    --live_;
    return true;
  }
  void Recycle(uint32_t index) { free_.push_back(index); }
  bool Release(Id id) {
    if (!Retire(id)) return false;
    Recycle(id.index);
    return true;
  }

  bool Live(Id id) const {
    return id.owner == tag_ && id.index < size_ && SlotAt(id.index).generation == id.generation;
  }
  T* Find(Id id) { return Live(id) ? &SlotAt(id.index).value : nullptr; }
  const T* Find(Id id) const { return Live(id) ? &SlotAt(id.index).value : nullptr; }

  // Every slot ever made, live or free, by index: for passes over the whole map.
  uint32_t size() const { return size_; }
  size_t liveCount() const { return live_; }
  uint32_t tag() const { return tag_; }
  bool LiveAt(uint32_t index) const { return (SlotAt(index).generation & 1u) != 0; }
  Id IdAt(uint32_t index) const { return {index, SlotAt(index).generation, tag_}; }
  T& operator[](uint32_t index) { return SlotAt(index).value; }
  const T& operator[](uint32_t index) const { return SlotAt(index).value; }

 private:
  // The generation first: a check on it shares the cache line of the value's first fields.
  struct Slot {
    uint32_t generation = 0;
    T value{};
  };
  Slot& SlotAt(uint32_t index) {
    if constexpr (kChunkBits == 0)
      return storage_[index];
    else
      return storage_[index >> kChunkBits][index & ((1u << kChunkBits) - 1)];
  }
  const Slot& SlotAt(uint32_t index) const { return const_cast<SlotMap*>(this)->SlotAt(index); }

  using Storage = std::conditional_t<kChunkBits == 0, std::vector<Slot>,
                                     std::vector<std::unique_ptr<Slot[]>>>;
  Storage storage_;
  std::vector<uint32_t> free_;
  uint32_t size_ = 0;
  size_t live_ = 0;
  uint32_t tag_;
};

}  // namespace engine
