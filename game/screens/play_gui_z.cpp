/*
 * Wires the overlay's buttons and the game's events in Start, then answers them: clicks open other
 * screens, switch the view or fade the overlay, while flying and swimming events both end in
 * ToggleFly. Buttons and groups are optional, and an unset one is skipped. The first camera drag
 * puts away the camera hint.
 */
#include "game/screens/play_gui_z.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/data_manager_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/input/ui_touch_panel_z.h"
#include "game/player/player_z.h"
#include "game/screens/setting_gui_z.h"
#include "game/screens/skin_gui_z.h"
#include "gui/gui_controller.h"

using KeltoExtension::GUI::GUIController;

void PlayGUIZ::Reflect(engine::Reflector<PlayGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BaseGUI>()
      .Field("pauseButton", &PlayGUIZ::pauseButton)
      .Field("shopButton", &PlayGUIZ::shopButton)
      .Field("toggleAlphaButton", &PlayGUIZ::toggleAlphaButton)
      .Field("toggleViewButton", &PlayGUIZ::toggleViewButton)
      .Field("flyGroup", &PlayGUIZ::flyGroup)
      .Field("normalGroup", &PlayGUIZ::normalGroup)
      .Field("cameraTutorial", &PlayGUIZ::cameraTutorial)
      .Field("isShowing", &PlayGUIZ::isShowing);
}

void PlayGUIZ::Start() {
  // Overrides whatever isShowing value was loaded through Reflect, so the first ToggleAlpha hides
  // the overlay.
  isShowing = true;
  isUseRotateCameraTemp = false;
  if (auto* b = shopButton.Get()) Listen(b->onClick, [this] { OnClickShopButton(); });
  if (auto* b = toggleAlphaButton.Get()) Listen(b->onClick, [this] { ToggleAlpha(); });
  if (auto* b = toggleViewButton.Get()) Listen(b->onClick, [this] { ToggleView(); });
  // The text wires only these three; the pause button opens the settings the same way.
  if (auto* b = pauseButton.Get()) Listen(b->onClick, [this] { OnClickPauseButton(); });
  // Gives both groups a known state, walk controls on, until the first fly or swim event arrives.
  ToggleFly(false);
  Listen(CharacterGraphicZ::OnToggleFly, [this](bool isFly) { ToggleFly(isFly); });
  Listen(PlayerZ::OnToggleSwimControls, [this](bool swim) { ToggleFly(swim); });
  Listen(UITouchPanelZ::OnChangeInput, [this](engine::Vector2 delta) { OnUseRotate(delta); });
}

void PlayGUIZ::ToggleFly(bool isFly) {
  if (engine::GameObject* fly = flyGroup.Get()) fly->SetActive(isFly);
  if (engine::GameObject* normal = normalGroup.Get()) normal->SetActive(!isFly);
}

void PlayGUIZ::OnUseRotate(const engine::Vector2&) {
  // Drag events keep coming as the panel is used; the flag lets just the first one reach the hint.
  if (isUseRotateCameraTemp) return;
  isUseRotateCameraTemp = true;
  if (engine::GameObject* hint = cameraTutorial.Get()) hint->SetActive(false);
}

void PlayGUIZ::OnClickShopButton() { GUIController::Ins()->Open<SkinGUIZ>(); }

void PlayGUIZ::ToggleView() {
  if (DataManagerZ* data = DataManagerZ::Ins()) data->ToggleView();
}

void PlayGUIZ::OnClickPauseButton() { GUIController::Ins()->Open<SettingGUIZ>(); }

void PlayGUIZ::ToggleAlpha() {
  auto* group = GetComponent<engine::ui::CanvasGroup>();
  // isShowing is read before it flips: true sets alpha 0 and becomes false, so the next click sets
  // alpha 1.
  if (group) group->SetAlpha(isShowing ? 0.0f : 1.0f);
  isShowing = !isShowing;
}
