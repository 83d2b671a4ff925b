#pragma once
// Weak handles: an index and a generation into one process-wide slot table. A handle whose
// target was destroyed reads as empty, and a reused slot never answers an old handle.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Component;

struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot
  friend bool operator==(const HandleId&, const HandleId&) = default;
  explicit operator bool() const { return generation != 0; }
};

class HandleTable {
 public:
  static HandleId Allocate(void* target);
  static void Release(HandleId id);
  static void* Resolve(HandleId id) {
    auto& s = slots();
    if (id.generation == 0 || id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

 private:
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
};

// Weak reference to a GameObject or a Component (or subclass) T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads naturally as `ref = nullptr`
  Ref(T* target);         // NOLINT: implicit on purpose, like a pointer
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}  // NOLINT

  T* Get() const {
    void* p = HandleTable::Resolve(id_);
    return p ? Cast(p) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  bool operator==(const T* p) const { return Get() == p; }
  HandleId id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  static T* Cast(void* p);
  static HandleId HandleOf(T* target);
  HandleId id_;
};

}  // namespace engine
