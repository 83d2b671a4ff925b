#pragma once
// A text label. The renderer lays the string out inside the element's rect.
#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float fontSize = 32;  // pixels of the canvas
  // Above 0: wrapped onto more lines than its rect holds, the text shrinks down to this size
  // (a narrow phone screen) rather than spill out of its panel.
  float minFontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;

  void FillCommand(DrawCommand& c, const DrawContext& context) const override {
    c.kind = DrawCommand::Kind::Text;
    c.text = text_;
    c.fontSize = fontSize * context.worldScale;
    c.minFontSize = minFontSize * context.worldScale;
    c.alignment = alignment;
    c.bold = bold;
    c.wrap = wrap;
  }

  static void Reflect(Reflector<Text>& r);

 private:
  std::string text_;
};

}  // namespace engine::ui
