#pragma once
// Fades and locks a whole subtree: alpha multiplies down the tree, interactable and
// blocksRaycasts combine with the groups above unless ignoreParentGroups.
#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class CanvasGroup : public UiBehaviour {
 public:
  CanvasGroup() : UiBehaviour(kRoleGroup) {}

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = math::Clamp01(a); }
  bool interactable = true;    // selectables below take no input when false
  bool blocksRaycasts = true;  // false lets pointers through to what lies below
  bool ignoreParentGroups = false;

  static void Reflect(Reflector<CanvasGroup>& r);

 private:
  float alpha_ = 1;
};

}  // namespace engine::ui
