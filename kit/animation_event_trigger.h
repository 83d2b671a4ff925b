#pragma once
// The animation event relay of an animated object: the clips' events, raised by the animator on
// the same object, go out by name to whoever registered for them.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "kit/observer.h"

namespace KeltoExtension {

class AnimationEventTrigger : public engine::Component {
 public:
  Observer trigger;

  void Awake() override { Connect(); }
  void Start() override { Connect(); }  // an animator added after the relay

  [[nodiscard]] engine::Subscription RegisterEvent(std::string_view name, Observer::Callback cb) {
    return trigger.RegisterEvent(name, std::move(cb));
  }
  void UnregisterEvent(std::string_view name, engine::Subscription& token) {
    trigger.UnregisterEvent(name, token);
  }
  void PatchEvent(std::string_view name) { trigger.PatchEvent(name); }
  void ClearEvents() { trigger.ClearEvents(); }

  static void Reflect(engine::Reflector<AnimationEventTrigger>&) {}

 private:
  void Connect();
  bool connected_ = false;
};

}  // namespace KeltoExtension
