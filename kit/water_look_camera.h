#pragma once
// The under-water look on the camera: the screen effects' vignetting and blur together with the
// water screen effect. Off from the first frame; on a desktop, O held + 1 turns it on and
// O held + 2 off.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/post_effects.h"

namespace KeltoExtension {

class WaterLookCamera : public engine::Component {
 public:
  // Shown and hidden; the same object the water volumes switch.
  engine::Ref<engine::GameObject> waterEffect;
  // The camera's screen effects; the ones on this object when unset.
  engine::Ref<engine::PostEffects> postEffect;

  void SetUnderWater(bool on);

  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<WaterLookCamera>& r) {
    r.Field("waterEffect", &WaterLookCamera::waterEffect)
        .Field("postEffect", &WaterLookCamera::postEffect);
  }
};

}  // namespace KeltoExtension
