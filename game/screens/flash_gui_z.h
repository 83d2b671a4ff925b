#pragma once
// A full-screen flash that covers a sudden change (a world gate, a catch).
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/flow/flow_screens.h"
#include "gui/base_gui.h"

class FlashGUIZ : public KeltoExtension::GUI::BaseGUI, public CoverScreenZ {
 public:
  float timeFadeIn = 0.25f, timeStay = 0.1f, timeFadeOut = 0.25f;
  engine::Ref<engine::ui::Image> fadeImage;

  static void Reflect(engine::Reflector<FlashGUIZ>& r);

  // Fades in, runs `finish` under the cover, fades out and closes. Open the screen first.
  void Fade(std::function<void()> finish) override;

 private:
  engine::Task FadeTask(std::function<void()> finish);
  engine::Task FadeTo(float alpha, float duration);
  engine::Tween tween_;
};
