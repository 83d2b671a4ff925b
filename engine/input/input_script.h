#pragma once
// Timed input for steering a run without hands: one event a line, "<frame> <device> <action>
// ...", fed to Input by frame (the format is in the README). Frames count from 1, like the
// engine's frame counter during a frame; "+N" is N frames after the previous line.
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// "file:line: what", ready to print as it is.
class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ScriptEventKind : uint8_t {
  KeyDown,
  KeyUp,
  Stick,
  TouchDown,
  TouchMove,
  TouchUp,
  MouseMove,
  MouseDown,
  MouseUp
};

struct ScriptEvent {
  uint64_t frame = 1;
  ScriptEventKind kind = ScriptEventKind::KeyDown;
  Key key = Key::None;
  int id = 0;             // finger id, or mouse button 0 left, 1 right, 2 middle
  glm::vec2 value{0, 0};  // stick axes or screen position
  int line = 0;
};

struct InputScript {
  std::string name;                 // the file, for messages
  std::vector<ScriptEvent> events;  // in file order; frames never decrease
};

// Past these a script is refused: no hand or tool writes such lines or files.
inline constexpr size_t kMaxInputScriptLine = 1024;
inline constexpr size_t kMaxInputScriptBytes = size_t{16} << 20;

// Throws InputScriptError naming `name` and the line at the first bad line. Tokens in messages
// are cut short, with control bytes escaped.
InputScript ParseInputScript(std::string_view text, std::string name);
// Reads and parses a regular file; an unreadable, special or oversized one is an
// InputScriptError too.
InputScript LoadInputScript(const std::string& path);

// What the event does to the input state, as a host would feed it.
void ApplyScriptEvent(const ScriptEvent& event, Input& input);

}  // namespace engine
