#pragma once
// Keyboard, mouse and touch state for one frame, fed by the host before the frame runs. Down
// and up flags last exactly one frame; the engine clears them at the end of the frame.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace engine {

enum class Key : uint16_t {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Minus,
  Equals,
  Comma,
  Period,
  Count
};

// Parses "A", "Space", "UpArrow", "Alpha1", "1" ...; Key::None when unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0, 0};
  glm::vec2 deltaPosition{0, 0};
};

class Input {
 public:
  // Host side.
  void KeyDown(Key key);
  void KeyUp(Key key);
  void MouseMove(glm::vec2 position);
  void MouseButton(int button, bool down);
  void TouchDown(int fingerId, glm::vec2 position);
  void TouchMove(int fingerId, glm::vec2 position);
  void TouchUp(int fingerId, glm::vec2 position);
  // Updates the smoothed axes; the engine calls it once a frame after the host has fed input.
  void BeginFrame(float deltaTime);
  // Clears one-frame flags, drops ended touches and turns Began/Moved into Stationary.
  void EndFrame();
  void Reset();

  // Game side.
  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return down_[Index(key)]; }
  bool GetKeyUp(Key key) const { return up_[Index(key)]; }
  bool anyKey() const;
  bool anyKeyDown() const;
  // "Horizontal" (A/D, left/right) and "Vertical" (S/W, down/up); 0 for other names.
  float GetAxisRaw(std::string_view axis) const;
  // Smoothed toward the raw value (sensitivity 3/s, gravity 3/s, snapping through 0).
  float GetAxis(std::string_view axis) const;

  glm::vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_[static_cast<size_t>(i)]; }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;

  // The move input of an on-screen stick given without a finger (input scripts): each axis in
  // -1..1, held until changed. The game's joystick reads it in place of its own.
  void SetVirtualStick(glm::vec2 value);
  glm::vec2 virtualStick() const { return virtualStick_; }

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  Touch* Find(int fingerId);
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  glm::vec2 mousePosition_{0, 0};
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  std::vector<Touch> touches_;
  float axis_[2] = {0, 0};
  glm::vec2 virtualStick_{0, 0};
};

}  // namespace engine
