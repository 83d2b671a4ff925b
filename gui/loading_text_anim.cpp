/*
 * Cycles a label through a growing run of suffixes in an endless task. Play and Stop manage that
 * task through the IEAnimation handle.
 */
#include "gui/loading_text_anim.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void LoadingTextAnim::Awake() {
  if (!mainText) mainText = GetComponent<engine::ui::Text>();
}

void LoadingTextAnim::Play() {
  // A second task would write to the same label in turn with the first.
  StopTask(IEAnimation);
  IEAnimation = StartTask(Animate());
}

void LoadingTextAnim::Stop() { StopTask(IEAnimation); }

engine::Task LoadingTextAnim::Animate() {
  std::string label;
  int i = 0;
  while (true) {
    label = prefix;
    for (int k = 0; k < i; ++k) label += parttern;
    if (mainText) mainText->SetText(label);
    co_await engine::WaitRealtime(time_);
    // With loop 3, i runs 0, 1, 2, 3 and wraps: four labels, 2 seconds a cycle at 0.5 each.
    if (++i > loop) i = 0;
  }
}

void LoadingTextAnim::Reflect(engine::Reflector<LoadingTextAnim>& r) {
  r.Base<LoopingAnim>();
  r.Field("mainText", &LoadingTextAnim::mainText)
      .Field("prefix", &LoadingTextAnim::prefix)
      .Field("parttern", &LoadingTextAnim::parttern)
      .Field("loop", &LoadingTextAnim::loop)
      .Field("time_", &LoadingTextAnim::time_);
}

}  // namespace KeltoExtension::GUI
