#pragma once
// A manager that creates itself on first use, on its own object that survives scene loads.
// It never registers itself: a copy placed in a scene is not the one `Ins()` returns.
#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "kit/type_name.h"

namespace KeltoExtension {

template <class T>
class AutoInstantiateSingletonKelto : public engine::Component {
 public:
  // Needs a running engine.
  static T* Ins() {
    if (!instance) {
      engine::GameObject* go =
          engine::GameObject::Create(fmt::format("[Kelto Extension] {0}", ShortTypeName<T>()));
      instance = go->AddComponent<T>();
      engine::GameObject::DontDestroyOnLoad(go);
    }
    return instance.Get();
  }

  void OnDestroy() override {
    if (instance == static_cast<T*>(this)) instance.Reset();
  }

 protected:
  // Kept for subclasses that share code with Singleton; nothing calls it.
  virtual void SetUp() {}

  static inline engine::Ref<T> instance;
};

}  // namespace KeltoExtension
