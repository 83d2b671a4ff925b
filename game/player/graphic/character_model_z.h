#pragma once
// A skin's model: pooled, carries its animator, the meshes hidden in first-person view and the
// attachment points of vehicles, the backpack and the held item.
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/flow/data/vehicle_slot.h"
#include "kit/recyclable_object.h"

class CharacterAnimatorZ;
class VehicleDataZ;
namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class CharacterModelZ : public KeltoExtension::RecyclableObject {
 public:
  using Slots = std::vector<engine::Ref<engine::Transform>>;

  engine::Ref<CharacterAnimatorZ> animator;
  Slots jetpackSlots, normalVehicleSlots, footSlots, hoverBikeSlots;
  std::vector<engine::Ref<engine::GameObject>> graphics;  // hidden in first-person view
  engine::AudioClip* DieSound = nullptr;
  engine::Ref<engine::Transform> BackPackSlot, HandSlot;
  std::vector<engine::Ref<KeltoExtension::RecyclableObject>> vehicleModels;
  std::string vehicleTweenID = "vehicle_scale";
  bool vehicleActive = false;
  VehicleDataZ* currentVehicle = nullptr;

  void SetVehicle(VehicleDataZ* vehicle);
  void RemoveVehicle();
  // Called every frame by the player (false during a ledge climb); animates only on a change.
  void ActiveVehicle(bool value);
  void ToggleGraphic(bool show);
  const Slots& GetVehicleSlots(VehicleSlot slot) const;

  void OnSpawn() override;
  void OnRecycled() override;

  static void Reflect(engine::Reflector<CharacterModelZ>& r);
};
