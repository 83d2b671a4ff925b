#pragma once
// The managers' instances of one engine, one slot a manager type, so two engines in a process
// each have their own. Reached through the current engine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/system.h"

namespace KeltoExtension {

class SingletonRegistry final : public engine::System {
 public:
  // The current engine's instance slot for T (empty until a T registers).
  template <class T>
  static engine::Ref<T>& Of() {
    return engine::Engine::Current().Get<SingletonRegistry>().Slot<T>();
  }

 private:
  struct AnySlot {
    virtual ~AnySlot() = default;
  };
  template <class T>
  struct TypedSlot final : AnySlot {
    engine::Ref<T> ref;
  };
  // A number per manager type, handed out once; a constant of the program, like its types.
  static uint32_t NextTypeSlot();
  template <class T>
  static uint32_t TypeSlot() {
    static const uint32_t slot = NextTypeSlot();
    return slot;
  }

  template <class T>
  engine::Ref<T>& Slot() {
    const uint32_t i = TypeSlot<T>();
    if (i >= slots_.size()) slots_.resize(i + 1);
    if (!slots_[i]) slots_[i] = std::make_unique<TypedSlot<T>>();
    return static_cast<TypedSlot<T>&>(*slots_[i]).ref;
  }

  std::vector<std::unique_ptr<AnySlot>> slots_;
};

}  // namespace KeltoExtension
