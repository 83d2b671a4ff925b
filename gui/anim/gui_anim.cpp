#include "gui/anim/gui_anim.h"

#include <algorithm>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"

namespace KeltoExtension::GUI {

void GUIAnim::Awake() { Collect(); }

bool GUIAnim::ShownBelow(engine::GameObject& go) const {
  for (engine::Transform* t = &go.transform(); t && &t->gameObject() != &gameObject();
       t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

void GUIAnim::Collect() {
  collected_ = true;
  group_ = GetComponent<engine::ui::CanvasGroup>();
  // Children are not marked active yet while a new copy's root wakes, so "visible" is read
  // from the active flags between each animation and this object.
  std::vector<BaseGraphicAnim*> found;
  gameObject().GetComponentsInChildren<BaseGraphicAnim>(found, true);
  for (BaseGraphicAnim* a : found) {
    if (!a->ControlByGUIAnim || !ShownBelow(a->gameObject())) continue;
    engine::Ref<BaseGraphicAnim> ref = a;
    if (std::find(anims.begin(), anims.end(), ref) == anims.end()) anims.push_back(ref);
  }
}

bool GUIAnim::NeedPlayAnim(GraphicState s) const {
  if (anims.empty()) return false;
  return s == GraphicState::Visible ? !skipOpenAnim : !skipCloseAnim;
}

void GUIAnim::PlayAnim(GraphicState s, std::function<void()> finish) {
  if (!collected_) Collect();
  const uint32_t id = ++playId_;
  if (!NeedPlayAnim(s)) {
    for (auto& a : anims)
      if (a) {
        a->KillAnimation();
        a->SetState(s);
      }
    // An animated play cut short by this one left the screen untouchable.
    if (engine::ui::CanvasGroup* g = group_.Get()) g->interactable = true;
    if (finish) finish();
    return;
  }
  countdown_ = static_cast<int>(anims.size());
  if (engine::ui::CanvasGroup* g = group_.Get()) g->interactable = animatingInteractable;
  auto shared = std::make_shared<std::function<void()>>(std::move(finish));
  auto step = [this, id, shared] {
    if (id != playId_ || countdown_ <= 0) return;
    if (--countdown_ > 0) return;
    if (engine::ui::CanvasGroup* g = group_.Get()) g->interactable = true;
    if (*shared) (*shared)();
  };
  // Copied: a finish may start another play, which must not disturb this loop's list.
  const std::vector<engine::Ref<BaseGraphicAnim>> list = anims;
  for (auto& a : list) {
    if (id != playId_) break;
    if (BaseGraphicAnim* anim = a.Get()) {
      anim->KillAnimation();
      anim->PlayAnimation(s, step);
    } else {
      step();  // destroyed since collected: nothing to wait for
    }
  }
}

void GUIAnim::Reflect(engine::Reflector<GUIAnim>& r) {
  r.Field("animatingInteractable", &GUIAnim::animatingInteractable)
      .Field("skipOpenAnim", &GUIAnim::skipOpenAnim)
      .Field("skipCloseAnim", &GUIAnim::skipCloseAnim);
}

}  // namespace KeltoExtension::GUI
