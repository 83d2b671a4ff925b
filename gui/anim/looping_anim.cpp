/*
 * Starts a looping animation by itself. OnEnable and Start test opposite sides of StartInEnable,
 * so one showing does not play it from both.
 */
#include "gui/anim/looping_anim.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace KeltoExtension::GUI {

void LoopingAnim::OnEnable() {
  if (autoPlay && StartInEnable()) Play();
}

void LoopingAnim::Start() {
  if (autoPlay && !StartInEnable()) Play();
}

engine::Vector3 LoopingAnim::PlacedLocalPosition() const {
  // The rect has to place a UI object before its position is read; other objects skip this.
  if (auto* rt = GetComponent<engine::ui::RectTransform>()) rt->SyncFromRoot();
  return transform().localPosition();
}

void LoopingAnim::Reflect(engine::Reflector<LoopingAnim>& r) {
  r.Field("autoPlay", &LoopingAnim::autoPlay).Field("startInEnable", &LoopingAnim::startInEnable);
}

}  // namespace KeltoExtension::GUI
