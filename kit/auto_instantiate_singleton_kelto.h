#pragma once
// A manager that creates itself on first use, on its own object that survives scene loads.
// It never registers itself: a copy placed in a scene is not the one `Ins()` returns.
#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "kit/singleton_registry.h"
#include "kit/type_name.h"

namespace KeltoExtension {

template <class T>
class AutoInstantiateSingletonKelto : public engine::Component {
 public:
  // Needs a running engine.
  static T* Ins() {
    engine::Ref<T>& slot = instance();
    if (!slot) {
      engine::GameObject* go =
          engine::GameObject::Create(fmt::format("[Kelto Extension] {0}", ShortTypeName<T>()));
      slot = go->AddComponent<T>();
      engine::GameObject::DontDestroyOnLoad(go);
    }
    return slot.Get();
  }

  void OnDestroy() override {
    if (instance() == static_cast<T*>(this)) instance().Reset();
  }

 protected:
  // Kept for subclasses that share code with Singleton; nothing calls it.
  virtual void SetUp() {}

  // Each engine's own, so managers of two engines never answer for each other.
  static engine::Ref<T>& instance() { return SingletonRegistry::Of<T>(); }
};

}  // namespace KeltoExtension
