/*
 * Declares a two-state button and the list of images and titles that follow its state.
 */
#pragma once
// A button with two looks (pictures and titles) that flips between them on each click.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace KeltoExtension::GUI {

// One picture and one title that switch together. Either handle may be empty and is then skipped,
// so an entry can drive a picture alone or a text alone.
struct ToggleConfigs {
  engine::Ref<engine::ui::Image> MainImage;
  bool SetNativeSize = false;
  const engine::ui::Sprite* DisableSprite = nullptr;
  const engine::ui::Sprite* ActiveSprite = nullptr;
  engine::Ref<engine::ui::Text> TitleText;
  std::string DisableTitle, ActiveTitle;

  static void Reflect(engine::Reflector<ToggleConfigs>& r);
};

class ToggleButton : public engine::Component {
 public:
  std::vector<ToggleConfigs> configs;
  engine::Ref<engine::ui::Button> button;
  bool isActive = false;
  // A single slot for this button: assigning it replaces the previous handler.
  std::function<void(bool)> OnToggle;
  // Shared by all toggle buttons; the object's name comes first, so buttons with equal names can't
  // be told apart.
  static inline engine::Event<std::string, bool> OnToggleCallback;

  void Start() override;
  void SetUp(bool active);
  void OnClick();
  void ResetApearance();

  static void Reflect(engine::Reflector<ToggleButton>& r);
};

}  // namespace KeltoExtension::GUI
