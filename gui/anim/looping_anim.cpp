/*
 * Starts a self-playing animation from one of two hooks: StartInEnable() decides whether OnEnable
 * or Start calls Play, so the two don't both start it.
 */
#include "gui/anim/looping_anim.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void LoopingAnim::OnEnable() {
  if (autoPlay && StartInEnable()) Play();
}

void LoopingAnim::Start() {
  if (autoPlay && !StartInEnable()) Play();
}

void LoopingAnim::Reflect(engine::Reflector<LoopingAnim>& r) {
  r.Field("autoPlay", &LoopingAnim::autoPlay).Field("startInEnable", &LoopingAnim::startInEnable);
}

}  // namespace KeltoExtension::GUI
