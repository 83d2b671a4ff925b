#pragma once
// Writes what a frame's input did as input-script lines (the format of input_script.h), so a
// run played by hand can be replayed with --input-script. Capture each frame after the host has
// fed it and before the frame runs, while the down and up flags are still set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputRecorder {
 public:
  void Capture(const Input& input, uint64_t frame);
  // Every line so far, each ending in a newline.
  const std::string& text() const { return text_; }

 private:
  void Line(uint64_t frame, const std::string& event);
  std::string text_;
  glm::vec2 mouse_{0, 0};
  glm::vec2 stick_{0, 0};
  struct Finger {
    int id;
    glm::vec2 at;
  };
  std::vector<Finger> fingers_;
};

}  // namespace engine
