/*
 * Declares the scale counterpart of the move animation: ScaleConfigs supplies scale, time and ease
 * for each state, and doingTween is kept so that KillAnimation can reach the tween.
 */
#pragma once
// Scales the object between two local scales.
#include "engine/tween/tween.h"
#include "gui/anim/graphic_anim.h"
#include "gui/anim/graphic_anim_configs.h"

namespace KeltoExtension::GUI {

class GraphicScale : public GraphicAnim<ScaleConfigs> {
 public:
  engine::Tween doingTween;

  void PlayAnimation(GraphicState state, std::function<void()> finish) override;
  void KillAnimation() override;
  void ApplyConfigs(const ScaleConfigs& config) override;

  static void Reflect(engine::Reflector<GraphicScale>& r);
};

}  // namespace KeltoExtension::GUI
