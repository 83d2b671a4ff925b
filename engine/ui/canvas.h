#pragma once
// The root of a drawn UI tree, as a screen-space overlay: a root canvas fills the screen (its
// rect is the screen divided by the scaler's factor, its world units are screen pixels).
// Canvases draw and take pointers in sortingOrder, higher on top; a nested canvas draws with
// its parent unless it overrides the sorting.
#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class Canvas : public UiBehaviour {
 public:
  Canvas() : UiBehaviour(kRoleCanvas) {}

  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Screen pixels per canvas unit, from the root's scaler at the last layout.
  float scaleFactor() const;
  float referencePixelsPerUnit() const;
  // The sort order it draws with: its own, or its parent canvas's when it does not override.
  int renderOrder() const;

  // Root canvases: fits the rect and scale to a screen of `screen` pixels (the UI system's
  // layout calls it).
  void FitScreen(Vector2 screen);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(Reflector<Canvas>& r);

 private:
  float scaleFactor_ = 1;
};

}  // namespace engine::ui
