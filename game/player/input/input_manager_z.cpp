/*
 * Polls keyboard, mouse and on-screen entries in Update and combines them into one set of flags.
 * The entries keep their held state between frames and lose their down and up flags in LateUpdate.
 */
#include "game/player/input/input_manager_z.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

InputData& InputManagerZ::GetInputData(std::string_view id) {
  if (auto it = inputDatas.find(id); it != inputDatas.end()) return it->second;
  // Map nodes do not move, so a returned reference stays valid while other IDs are added.
  return inputDatas.emplace(std::string(id), InputData{}).first->second;
}

void InputManagerZ::Update() {
  const engine::Input& input = gameObject().world().engine().input();
  IsPressingUp = input.GetKey(engine::Key::Space) || IsPressing(kUp);
  IsPressingDown = input.GetMouseButton(1) || IsPressing(kDown);
  IsPressedJump = input.GetKeyDown(engine::Key::Space) || GetInputData(kJump).IsPressDown;
  IsPressedAttack = input.GetKeyDown(engine::Key::E);
}

void InputManagerZ::LateUpdate() {
  for (auto& [id, data] : inputDatas) {
    data.IsPressUp = false;
    data.IsPressDown = false;
  }
}

// A hidden manager must not leave a press standing for whoever reads it next.
void InputManagerZ::OnDisable() {
  IsPressingUp = IsPressingDown = IsPressedJump = IsPressedAttack = false;
}
