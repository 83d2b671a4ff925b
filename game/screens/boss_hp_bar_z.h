#pragma once
// The boss bar on the play screen: the boss's name and a fill that glides to its hit points,
// shown while a fight is on.
#include <string_view>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/anim/base_graphic_anim.h"

class BossHPBarZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Image> progressImage;
  float updateSpeed = 5;
  engine::Ref<KeltoExtension::GUI::BaseGraphicAnim> anim;
  float hp = 1;  // the shown target, 0..1

  void Start() override;
  void Update() override;

  void Show(std::string_view name);
  void Close();

  static void Reflect(engine::Reflector<BossHPBarZ>& r);

 private:
  bool shown_ = false;
};
