#pragma once
// A text label. The canvas and its drawing come with the UI; the label's content is what game
// logic reads and writes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float fontSize = 32;

 private:
  std::string text_;
  Color color_ = Color::White();
};

}  // namespace engine::ui
