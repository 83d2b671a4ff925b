#pragma once
// The visible character: the worn skin's model under this object, and the equipped vehicle.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SkinDataZ;
class VehicleDataZ;
namespace engine {
class GameObject;
}

class CharacterGraphicZ : public engine::Component {
 public:
  static void Reflect(engine::Reflector<CharacterGraphicZ>&) {}

  // Builds the skin's model in place of the current one; no skin keeps the current model.
  void ChangeModel(SkinDataZ* skin);
  void SetVehicle(VehicleDataZ* vehicle);
  void RemoveVehicle();
  void ToggleView(bool isTps);

  SkinDataZ* skin() const { return skin_; }
  VehicleDataZ* vehicle() const { return vehicle_; }
  engine::GameObject* model() const { return model_.Get(); }

 private:
  SkinDataZ* skin_ = nullptr;
  VehicleDataZ* vehicle_ = nullptr;
  engine::Ref<engine::GameObject> model_;
  engine::Ref<engine::GameObject> vehicleModel_;
  bool tps_ = true;
};
