/*
 * Pauses the game by counting holders and shows one click tutorial at a time, holding a pause
 * until its button is pressed.
 */
#include "kit/kelto_e_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "kit/click_tutorial.h"
#include "kit/pool_objects.h"

namespace KeltoExtension {

void KeltoEManager::Pause() {
  engine::Time::SetTimeScale(0);
  ++numPaused;
}

void KeltoEManager::UnPause() {
  --numPaused;
  if (numPaused <= 0) engine::Time::SetTimeScale(1);
}

const engine::TemplateRef& KeltoEManager::GetTutorialTemplate() {
  tutorialTemplate = engine::TemplateRef(TUTORIAL_PATH);
  return tutorialTemplate;
}

void KeltoEManager::ShowClickTutorial(engine::ui::Canvas* canvas, engine::ui::Button* button,
                                      std::function<void()> finish) {
  if (isShowingClickTutorial) return;
  engine::Transform* parent = canvas ? &canvas->transform() : nullptr;
  auto* tutorial = PoolObjects::Ins()->Spawn<ClickTutorial>(GetTutorialTemplate(), parent);
  // Flag and pause are set only after this check, so a failed spawn leaves the game running.
  if (!tutorial) return;
  isShowingClickTutorial = true;
  Pause();
  tutorial->transform().SetAsLastSibling();
  // The callback holds a Ref instead of `this`, so `finish` still runs if the manager is gone by
  // then.
  engine::Ref<KeltoEManager> self = this;
  tutorial->Show(button, [self, finish = std::move(finish)] {
    if (self) {
      // Cleared before `finish` runs, so `finish` can show the next tutorial.
      self->isShowingClickTutorial = false;
      self->UnPause();
    }
    if (finish) finish();
  });
}

}  // namespace KeltoExtension
