/*
 * Declares a screen animation that the group drives through PlayAnimation and KillAnimation, with
 * MoveConfigs as its settings type. The tween is kept in moveTween, and the rect is held through a
 * Ref, separately from the component itself.
 */
#pragma once
// Slides the object's rect between two anchored positions.
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "gui/anim/graphic_anim.h"
#include "gui/anim/graphic_anim_configs.h"

namespace KeltoExtension::GUI {

class GraphicMove : public GraphicAnim<MoveConfigs> {
 public:
  engine::Ref<engine::ui::RectTransform> target;
  engine::Tween moveTween;

  void Awake() override;
  void PlayAnimation(GraphicState state, std::function<void()> finish) override;
  void KillAnimation() override;
  void ApplyConfigs(const MoveConfigs& config) override;

  static void Reflect(engine::Reflector<GraphicMove>& r);

 private:
  engine::ui::RectTransform* Target();
};

}  // namespace KeltoExtension::GUI
