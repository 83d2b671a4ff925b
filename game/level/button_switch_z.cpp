/*
 * Flips the target between active and inactive on each button click, working from its current
 * active state.
 */
#include "game/level/button_switch_z.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

void ButtonSwitchZ::Start() {
  if (engine::ui::Button* button = activeButton.Get())
    Listen(button->onClick, [this] { Switch(); });
}

void ButtonSwitchZ::Switch() {
  if (engine::GameObject* go = target.Get()) go->SetActive(!go->activeSelf());
}
