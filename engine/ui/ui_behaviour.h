#pragma once
// Base of the canvas components. The role bits let the UI system sort an object's components
// with one cast each while it walks a canvas every frame.
#include <cstdint>

#include "engine/core/component.h"

namespace engine::ui {

enum UiRole : uint8_t {
  kRoleNone = 0,
  kRoleRect = 1,
  kRoleGraphic = 2,
  kRoleGroup = 4,
  kRoleClip = 8,  // RectMask2D and Mask
  kRoleCanvas = 16,
  kRoleSelectable = 32,
  kRoleRaycaster = 64,
};

class UiBehaviour : public Component {
 public:
  uint8_t uiRole() const { return role_; }

 protected:
  explicit UiBehaviour(uint8_t role) : role_(role) {}

 private:
  uint8_t role_;
};

}  // namespace engine::ui
