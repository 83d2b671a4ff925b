#pragma once
// The kit's persistent helper object: tasks that must outlive a hidden or destroyed owner (the
// count-down labels) run on it. It also counts the holders that want the game paused, and
// shows the click tutorial.
#include <functional>

#include "engine/content/template_ref.h"
#include "kit/auto_instantiate_singleton_kelto.h"

namespace engine::ui {
class Button;
class Canvas;
}  // namespace engine::ui

namespace KeltoExtension {

class KeltoEManager : public AutoInstantiateSingletonKelto<KeltoEManager> {
 public:
  static constexpr const char* TUTORIAL_PATH = "Prefabs/ClickTutorial";

  int numPaused = 0;
  engine::TemplateRef tutorialTemplate;
  bool isShowingClickTutorial = false;

  bool IsPaused() const { return numPaused > 0; }
  // Time scale 0 and one more holder.
  void Pause();
  // One holder less; the game resumes when none is left (the count may go below 0).
  void UnPause();

  // Pauses and covers `canvas` with a tutorial that lets only `button` be pressed; when it is,
  // the pause is released and `finish` runs. Ignored while a tutorial shows.
  void ShowClickTutorial(engine::ui::Canvas* canvas, engine::ui::Button* button,
                         std::function<void()> finish);
  const engine::TemplateRef& GetTutorialTemplate();
};

}  // namespace KeltoExtension
