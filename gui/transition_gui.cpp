/*
 * Runs the curtain as one task that awaits a fade in, a hold and a fade out, and fires the
 * matching callback from settings between the steps. With the default times, the open callback
 * runs at about 0.3 s, close at 0.5 s and finish at 0.8 s.
 */
#include "gui/transition_gui.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void TransitionGUI::Start() {
  if (curtain) curtain->gameObject().SetActive(false);
}

TransitionSettings& TransitionGUI::ShowTransition() {
  StopAllTasks();
  // The tween is held apart from the task, so both are ended; an old fade could otherwise keep
  // writing the alpha.
  fade_.Kill();
  StartTask(Run());
  return settings;
}

engine::Task TransitionGUI::Fade(float alpha, float duration) {
  engine::Ref<engine::ui::Image> image = curtain;
  fade_ = engine::TweenSystem::Current()
              .ToAlpha([image] { return image ? image->color() : engine::Color(0, 0, 0, 0); },
                       [image](engine::Color c) {
                         if (image) image->SetColor(c);
                       },
                       alpha, duration)
              .SetEase(engine::Ease::InOutSine)
              .SetTarget(this)
              .SetTimeSource(engine::TimeSource::Real);
  // Waits on a copy, so the wait follows this tween even if fade_ is reassigned.
  engine::Tween fade = fade_;
  co_await engine::WaitWhile([fade] { return fade.IsActive(); });
}

engine::Task TransitionGUI::Run() {
  engine::ui::Image* image = curtain.Get();
  if (image) {
    image->raycastTarget = true;
    IsShowing = true;
    image->gameObject().SetActive(true);
    engine::Color c = image->color();
    c.a = 0;
    image->SetColor(c);
  } else {
    // Without a curtain the waits and callbacks still run.
    IsShowing = true;
  }
  co_await Fade(1, timeOpen);
  settings.RunOpenComplete();
  co_await engine::WaitRealtime(timeWait);
  settings.RunClose();
  // Lets input through as soon as the lift begins.
  if (curtain) curtain->raycastTarget = false;
  co_await Fade(0, timeClose);
  if (curtain) curtain->gameObject().SetActive(false);
  IsShowing = false;
  settings.RunFinished();
}

void TransitionGUI::Reflect(engine::Reflector<TransitionGUI>& r) {
  r.Field("timeOpen", &TransitionGUI::timeOpen)
      .Field("timeWait", &TransitionGUI::timeWait)
      .Field("timeClose", &TransitionGUI::timeClose)
      .Field("curtain", &TransitionGUI::curtain);
}

}  // namespace KeltoExtension::GUI
