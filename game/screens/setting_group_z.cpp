/*
 * Loads the two stored slider values at start and writes each change back through DataManagerZ.
 * The second component wires a map button and decides its own visibility from the ads manager's
 * flag.
 */
#include "game/screens/setting_group_z.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/flow/data_manager_z.h"
#include "game/screens/map_gui_z.h"
#include "gui/gui_controller.h"
#include "services/ads/ad_manager.h"

void SettingGroupZ::Start() {
  DataManagerZ* data = DataManagerZ::Ins();
  if (auto* s = fovSetting.Get()) {
    // Set silently and before listening, so that loading the value does not store it again; 0.5
    // stands in when there is no data manager.
    s->SetValueWithoutNotify(data ? data->FOVSeting() : 0.5f);
    Listen(s->onValueChanged, [this](float v) { OnFovChange(v); });
  }
  if (auto* s = sensitiveSetting.Get()) {
    s->SetValueWithoutNotify(data ? data->SensitiveSeting() : 0.5f);
    Listen(s->onValueChanged, [this](float v) { OnSensitiveChange(v); });
  }
}

void SettingGroupZ::OnFovChange(float value) {
  if (DataManagerZ* data = DataManagerZ::Ins()) data->SetFOVSeting(value);
}

void SettingGroupZ::OnSensitiveChange(float value) {
  if (DataManagerZ* data = DataManagerZ::Ins()) data->SetSensitiveSeting(value);
}

void CheatingGroupZ::Start() {
  const auto* ads = API::Ads::AdManager::Ins();
  // Hides the whole object when the ads manager is absent too.
  gameObject().SetActive(ads && ads->IsCheating);
  if (auto* b = mapButton.Get()) Listen(b->onClick, [this] { ShowMap(); });
}

void CheatingGroupZ::ShowMap() { KeltoExtension::GUI::GUIController::Ins()->Open<MapGUIZ>(); }
