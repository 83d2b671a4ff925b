#pragma once
// A screen's show/hide animation group: plays every collected animation to a state and reports
// once when the last of them has ended.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "gui/anim/base_graphic_anim.h"
#include "gui/graphic_state.h"

namespace KeltoExtension::GUI {

class GUIAnim : public engine::Component {
 public:
  bool animatingInteractable = true;  // whether the screen takes touches while animating
  bool skipOpenAnim = false;
  bool skipCloseAnim = false;
  std::vector<engine::Ref<BaseGraphicAnim>> anims;

  // Collects the animations below it; also done on first play if it never woke.
  void Awake() override;
  void PlayAnim(GraphicState s, std::function<void()> finish);
  bool NeedPlayAnim(GraphicState s) const;
  engine::ui::CanvasGroup* group() const { return group_.Get(); }

  static void Reflect(engine::Reflector<GUIAnim>& r);

 private:
  void Collect();
  bool ShownBelow(engine::GameObject& go) const;
  engine::Ref<engine::ui::CanvasGroup> group_;
  bool collected_ = false;
  int countdown_ = 0;
  uint32_t playId_ = 0;  // steps of an older play are ignored
};

}  // namespace KeltoExtension::GUI
