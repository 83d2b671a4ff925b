#pragma once
// A screen button that shows or hides one scene object on each click.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"

class ButtonSwitchZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> activeButton;
  engine::Ref<engine::GameObject> target;

  void Start() override;
  void Switch();

  static void Reflect(engine::Reflector<ButtonSwitchZ>& r) {
    r.Field("activeButton", &ButtonSwitchZ::activeButton).Field("target", &ButtonSwitchZ::target);
  }
};
