#pragma once
// Base of everything a canvas draws: a colour, and whether it catches pointers. The colour is
// the game's (tweens, fades); selectables and toggles multiply in their own tint and alpha
// without touching it.
//
// Graphic and Text keep every virtual inline so code that only writes labels needs no link to
// the UI library.
#include "engine/core/math.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// What a graphic needs to know of where it is drawn.
struct DrawContext {
  float worldScale = 1;                // screen pixels per local unit
  float referencePixelsPerUnit = 100;  // of the canvas scaler
};

class Graphic : public UiBehaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget = true;

  // Colour transitions of selectables.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  // Shown or hidden by a toggle without disabling the component.
  float rendererAlpha() const { return rendererAlpha_; }
  void SetRendererAlpha(float a) { rendererAlpha_ = a; }

  // The rect actually drawn, inside the element's rect (an image keeping its aspect).
  virtual Rect DrawRect(const Rect& rect) const { return rect; }
  // The kind-specific fields of a draw command.
  virtual void FillCommand(DrawCommand& /*command*/, const DrawContext& /*context*/) const {}

  RectTransform* rectTransform() const;
  // The nearest enclosing canvas.
  Canvas* canvas() const;

  static void Reflect(Reflector<Graphic>& r);

 protected:
  Graphic() : UiBehaviour(kRoleGraphic) {}

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  float rendererAlpha_ = 1;
};

}  // namespace engine::ui
