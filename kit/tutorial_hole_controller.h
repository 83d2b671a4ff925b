#pragma once
// The raycast filter of a tutorial's hole: the overlay catches touches everywhere but inside the
// hole, so only the control under the hole can be pressed.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/system.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class RectTransform;
}

namespace KeltoExtension {

struct TutorialZone final : engine::System {
  bool inside = false;
};

class TutorialHoleController : public engine::Component, public engine::ui::IRaycastFilter {
 public:
  // Whether the last touch asked about fell inside a hole; each engine keeps its own.
  static bool& IsInTutorialZone();

  bool IsRaycastLocationValid(engine::Vector2 screenPoint) override;

  static void Reflect(engine::Reflector<TutorialHoleController>&) {}

 private:
  engine::ui::RectTransform* rect_ = nullptr;
};

}  // namespace KeltoExtension
