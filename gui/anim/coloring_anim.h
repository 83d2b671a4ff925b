#pragma once
// Cycles a sprite's (or else an image's) colour through a list, one linear step of timeDo to
// each colour, for ever.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class ColoringAnim : public LoopingAnim {
 public:
  float timeDo = 1;
  engine::Ease ease = engine::Ease::InOutSine;  // kept for content; the steps run linear
  std::vector<engine::Color> colors;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::ui::Image> image;
  engine::Tween colorTween;

  void Awake() override;
  void Play() override;
  // Leaves the colour where it is.
  void Stop() override;

  static void Reflect(engine::Reflector<ColoringAnim>& r);

 private:
  engine::Color CurrentColor() const;
  void SetColor(engine::Color c);
  void ShowStep(float at);
  std::string tag_;  // "ColoringAnim" + instance id, built once
  float at_ = 0;     // how many steps of the cycle are done, fractions included
  engine::Color cycleStart_;
};

}  // namespace KeltoExtension::GUI
