/*
 * Swaps the skin and vehicle models instantiated under this object, destroying the old instance
 * before building the new one. The view mode is remembered, so a skin changed in first person
 * comes up hidden.
 */
#include "game/player/character_graphic_z.h"

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/vehicle_data_z.h"

void CharacterGraphicZ::ChangeModel(SkinDataZ* skin) {
  if (!skin || skin == skin_) return;
  // Recorded even if the skin has no template; the old model still goes, and none takes its place.
  skin_ = skin;
  if (engine::GameObject* old = model_.Get()) engine::GameObject::Destroy(old);
  model_.Reset();
  if (skin->ModelTemplate) {
    model_ = engine::Content::Get().Instantiate(skin->ModelTemplate, &transform());
    if (engine::GameObject* m = model_.Get()) m->SetActive(tps_);
  }
}

void CharacterGraphicZ::SetVehicle(VehicleDataZ* vehicle) {
  // Must come before the assignment, since RemoveVehicle also clears vehicle_.
  RemoveVehicle();
  vehicle_ = vehicle;
  if (vehicle && vehicle->Model)
    vehicleModel_ = engine::Content::Get().Instantiate(vehicle->Model, &transform());
}

void CharacterGraphicZ::RemoveVehicle() {
  if (engine::GameObject* v = vehicleModel_.Get()) engine::GameObject::Destroy(v);
  vehicleModel_.Reset();
  vehicle_ = nullptr;
}

void CharacterGraphicZ::ToggleView(bool isTps) {
  // First person hides the model's meshes.
  tps_ = isTps;
  if (engine::GameObject* m = model_.Get()) m->SetActive(isTps);
}
