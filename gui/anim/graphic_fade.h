/*
 * Specialises the two-state animation for alpha, keeping the running tween so that it can be
 * stopped.
 */
#pragma once
// Fades the screen's canvas group between the two alphas.
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "gui/anim/graphic_anim.h"
#include "gui/anim/graphic_anim_configs.h"

namespace KeltoExtension::GUI {

class GraphicFade : public GraphicAnim<GraphicFadeConfig> {
 public:
  // May be left unassigned in the content; the component on the same object is then used.
  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Tween doingTween;

  void Awake() override;
  void PlayAnimation(GraphicState state, std::function<void()> finish) override;
  void KillAnimation() override;
  void ApplyConfigs(const GraphicFadeConfig& config) override;

  static void Reflect(engine::Reflector<GraphicFade>& r);

 private:
  // Finds and caches the group; null when the object has none.
  engine::ui::CanvasGroup* Group();
};

}  // namespace KeltoExtension::GUI
