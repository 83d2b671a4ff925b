#pragma once
// Weak handles to objects and components, from the handle table of the engine that made them. A
// handle whose target was destroyed reads as empty, a reused slot never answers an old handle,
// and a handle read while another engine is current reads as empty too.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/slot_map.h"

namespace engine {

class GameObject;
class Component;

struct HandleTag;
using HandleId = SlotId<HandleTag>;

class HandleTable {
 public:
  HandleId Allocate(void* target) {
    const HandleId id = slots_.Acquire();
    slots_[id.index] = target;
    return id;
  }
  void Release(HandleId id) { slots_.Release(id); }
  void* Resolve(HandleId id) const {
    void* const* p = slots_.Find(id);
    return p ? *p : nullptr;
  }
  // The id this table gave out as (index, generation), for keys that pack the two.
  HandleId Named(uint32_t index, uint32_t generation) const {
    return {index, generation, slots_.tag()};
  }

  // The current engine's table (the engine keeps it set); null while no engine is current.
  static const HandleTable* Current() { return current_; }
  static void* ResolveCurrent(HandleId id) { return current_ ? current_->Resolve(id) : nullptr; }

 private:
  friend class Engine;
  static inline const HandleTable* current_ = nullptr;
  SlotMap<void*, HandleTag> slots_;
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
    void* p = HandleTable::ResolveCurrent(id_);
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
