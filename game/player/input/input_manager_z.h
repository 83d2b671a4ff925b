#pragma once
// The buttons the character reads each frame, from the keyboard and the on-screen buttons:
// up (Space, "Up"), down (right mouse button, "Down"), jump (Space down, "Jump" down).
#include <map>
#include <string>
#include <string_view>

#include "engine/content/reflector.h"
#include "game/player/input/input_data.h"
#include "kit/singleton.h"

class InputManagerZ : public KeltoExtension::Singleton<InputManagerZ> {
 public:
  static constexpr const char* kUp = "Up";
  static constexpr const char* kDown = "Down";
  static constexpr const char* kJump = "Jump";

  bool IsPressingUp = false;
  bool IsPressingDown = false;
  bool IsPressedJump = false;
  bool IsPressedAttack = false;  // E went down this frame
  std::map<std::string, InputData, std::less<>> inputDatas;

  // The entry of that ID, created empty on first use (so an unknown ID reads as not pressed).
  InputData& GetInputData(std::string_view id);
  bool IsPressing(std::string_view id) { return GetInputData(id).IsPressing; }

  void Update() override;
  // Clears every entry's down and up flags once the frame's updates have seen them.
  void LateUpdate() override;
  void OnDisable() override;

  static void Reflect(engine::Reflector<InputManagerZ>&) {}
};
