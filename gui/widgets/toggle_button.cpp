/*
 * Keeps one on/off flag and draws the configured images and titles from it. A click flips the
 * flag, tells the listeners and then redraws, while SetUp sets the flag and redraws without
 * telling anyone.
 */
#include "gui/widgets/toggle_button.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"

namespace KeltoExtension::GUI {

void ToggleConfigs::Reflect(engine::Reflector<ToggleConfigs>& r) {
  r.Field("MainImage", &ToggleConfigs::MainImage)
      .Field("SetNativeSize", &ToggleConfigs::SetNativeSize)
      .Field("DisableSprite", &ToggleConfigs::DisableSprite)
      .Field("ActiveSprite", &ToggleConfigs::ActiveSprite)
      .Field("TitleText", &ToggleConfigs::TitleText)
      .Field("DisableTitle", &ToggleConfigs::DisableTitle)
      .Field("ActiveTitle", &ToggleConfigs::ActiveTitle);
}

void ToggleButton::Reflect(engine::Reflector<ToggleButton>& r) {
  r.Field("configs", &ToggleButton::configs).Field("isActive", &ToggleButton::isActive);
}

void ToggleButton::Start() {
  button = GetComponent<engine::ui::Button>();
  // Only the click is wired here; nothing is drawn until SetUp, a click or a direct ResetApearance
  // call.
  if (engine::ui::Button* b = button.Get()) Listen(b->onClick, [this] { OnClick(); });
}

void ToggleButton::SetUp(bool active) {
  isActive = active;
  ResetApearance();
}

void ToggleButton::OnClick() {
  isActive = !isActive;
  // Listeners get the new state. One that calls SetUp from here has its choice kept, because the
  // redraw below reads the flag again.
  if (OnToggle) OnToggle(isActive);
  OnToggleCallback(gameObject().name(), isActive);
  ResetApearance();
}

void ToggleButton::ResetApearance() {
  for (const ToggleConfigs& c : configs) {
    if (engine::ui::Image* image = c.MainImage.Get()) {
      image->SetSprite(isActive ? c.ActiveSprite : c.DisableSprite);
      // Has to follow SetSprite, since the native size comes from the sprite being shown.
      if (c.SetNativeSize) image->SetNativeSize();
    }
    if (engine::ui::Text* title = c.TitleText.Get())
      title->SetText(isActive ? c.ActiveTitle : c.DisableTitle);
  }
}

}  // namespace KeltoExtension::GUI
