#pragma once
// The full-screen curtain between scenes: fades in, holds, fades out, on real time so it runs
// while the game is paused.
//
//   TransitionGUI::Ins()->ShowTransition().OnOpenComplete([] { LoadNext(); });
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "gui/transition_settings.h"
#include "kit/singleton.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class TransitionGUI : public Singleton<TransitionGUI> {
 public:
  float timeOpen = 0.3f;
  float timeWait = 0.2f;
  float timeClose = 0.3f;
  engine::Ref<engine::ui::Image> curtain;
  TransitionSettings settings;
  bool IsShowing = false;

  // A transition already running starts again from the beginning; callbacks not yet run stay.
  TransitionSettings& ShowTransition();

  void Start() override;

  static void Reflect(engine::Reflector<TransitionGUI>& r);

 private:
  engine::Task Run();
  engine::Task Fade(float alpha, float duration);
  engine::Tween fade_;
};

}  // namespace KeltoExtension::GUI
