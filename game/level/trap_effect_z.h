#pragma once
// A trap that strikes on a beat: every period it plays its effect and shows the trap object for
// 3 seconds.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "kit/caller.h"

class TrapEffectZ : public engine::Component {
 public:
  static constexpr float kShowTime = 3;

  KeltoExtension::DelayCaller delayCaller;
  engine::Ref<engine::ParticleSystem> trapEffect;
  engine::Ref<engine::GameObject> trapObject;

  void Update() override;
  void OnDestroy() override { hideTween_.Kill(); }

  static void Reflect(engine::Reflector<TrapEffectZ>& r) {
    r.Field("delayCaller", &TrapEffectZ::delayCaller)
        .Field("trapEffect", &TrapEffectZ::trapEffect)
        .Field("trapObject", &TrapEffectZ::trapObject);
  }

 private:
  engine::Tween hideTween_;
};
