#pragma once
// A manager placed in a scene: the most recently created instance is the one `Ins()` returns.
// Subclasses that override Awake or OnDestroy must call these versions; start-up goes in SetUp.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "kit/singleton_registry.h"

namespace KeltoExtension {

template <class T>
class Singleton : public engine::Component {
 public:
  // Empty when no instance exists or the registered one was destroyed.
  static T* Ins() { return instance().Get(); }

  void Awake() override {
    // A later instance takes over on purpose: a reloaded scene brings its own manager.
    instance() = static_cast<T*>(this);
    SetUp();
  }
  void OnDestroy() override {
    if (instance() == static_cast<T*>(this)) instance().Reset();
  }

 protected:
  virtual void SetUp() {}

  // Each engine's own, so managers of two engines never answer for each other.
  static engine::Ref<T>& instance() { return SingletonRegistry::Of<T>(); }
};

}  // namespace KeltoExtension
