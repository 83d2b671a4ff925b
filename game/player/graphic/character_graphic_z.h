#pragma once
// The visible character: carries the worn skin's pooled model, turns it smoothly, equips and
// removes vehicles and hides the meshes in first-person view.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

class CharacterModelZ;
class SkinDataZ;
class VehicleDataZ;
namespace engine {
class GrounderIK;
}

class CharacterGraphicZ : public engine::Component {
 public:
  float rotationSpeed = 10;
  engine::Ref<engine::Transform> main;  // parent of the model; this object when not authored
  engine::Tween rotateTween;
  engine::Quaternion targetRotation{1, 0, 0, 0};
  engine::GrounderIK* GrounderIk = nullptr;  // found among the children
  engine::Ref<CharacterModelZ> Model;
  VehicleDataZ* CurrentVehicle = nullptr;
  engine::Event<> OnDestroyOldModel;
  engine::Event<CharacterModelZ*> OnChangeModel;
  float speed = 0, targetClimbMovement = 0;
  bool isTps = true, isClimbDown = false;

  static inline engine::Event<bool> OnToggleFly;  // a vehicle's IsFly, false when removed
  static inline engine::Event<VehicleDataZ*> OnEquipVehicle;

  bool HasVehicle() const { return CurrentVehicle != nullptr; }
  // The skin of the current model (the last one given to ChangeModel).
  SkinDataZ* skin() const { return skin_; }

  // Without a skin nothing changes.
  void ChangeModel(SkinDataZ* skin);
  void SetRotation(const engine::Quaternion& q);
  void UpdateRotation();
  void SetTargetRotation(const engine::Quaternion& q) { targetRotation = q; }
  void RotateTo(const engine::Quaternion& q);
  void SetSpeed(float f);
  void SetClimbVertical(bool down);
  void SetClimbMovement(float f);
  // Removed again after the vehicle's TimeUse seconds of real time.
  void SetVehicle(VehicleDataZ* vehicle);
  void RemoveVehicle();
  void ToggleView(bool isTps);

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<CharacterGraphicZ>& r);

 private:
  engine::Task RemoveVehicleLater(float seconds);
  SkinDataZ* skin_ = nullptr;
};
