#pragma once
// Breathes a world sprite's alpha between fade and fadeFull, loop times (-1 for ever).
#include <string>

#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class FadingSpriteRenderer : public LoopingAnim {
 public:
  engine::Ref<engine::SpriteRenderer> mainSR;  // its own object's when not set
  float timeDo = 1;                            // up to fadeFull
  float timeDo2 = 1;                           // down to fade
  float fadeFull = 1;
  float fade = 0.5f;
  int loop = -1;

  void Awake() override;
  void Play() override;
  // Leaves the sprite at fadeFull.
  void Stop() override;

  static void Reflect(engine::Reflector<FadingSpriteRenderer>& r);

 private:
  void SetAlpha(float a);
  std::string tag_;  // its tweens' id, built once
};

}  // namespace KeltoExtension::GUI
