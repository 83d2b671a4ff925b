/*
 * Links a button click to a rewarded video and the video's result to the player's graphic. Start
 * wires the click, OnClick requests the video, and its callback leads to OnRewarded.
 */
#include "game/player/input/vehicle_button_z.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/player_z.h"
#include "services/ads/ad_manager.h"

void VehicleButtonZ::Reflect(engine::Reflector<VehicleButtonZ>& r) {
  r.Field("wingData", &VehicleButtonZ::wingData).Field("button", &VehicleButtonZ::button);
}

void VehicleButtonZ::Start() {
  // A button that is already set wins over the one on this object.
  if (!button) button = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* b = button.Get()) Listen(b->onClick, [this] { OnClick(); });
}

void VehicleButtonZ::OnClick() {
  API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
  if (!ads) return;
  // The answer may come after this button is gone.
  engine::Ref<VehicleButtonZ> self = this;
  ads->ShowRewardedVideo(kPlacement, [self](bool finished) {
    if (VehicleButtonZ* owner = self.Get()) owner->OnRewarded(finished);
  });
}

void VehicleButtonZ::OnRewarded(bool finished) {
  if (!finished || !wingData) return;
  const GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
  // The player is looked up when the answer arrives, since it may have changed while the video
  // ran.
  PlayerZ* player = gameplay ? gameplay->player.Get() : nullptr;
  if (CharacterGraphicZ* graphic = player ? player->Graphic() : nullptr)
    graphic->SetVehicle(wingData);
}
