#pragma once
// Pickup points: walking into one opens the gift popup on what it offers (a booster, a skin, a
// vehicle). A point whose visible object is hidden (taken, owned, equipped) offers nothing.
#include <cstdint>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class BoosterZ;
class PlayerTriggerAreaZ;
class ShopDataZ;
class VehicleDataZ;
namespace engine {
class Collider;
class GameObject;
class Transform;
namespace ui {
class Sprite;
}
}  // namespace engine

class GetPointZ : public engine::Component {
 public:
  engine::Ref<engine::GameObject> main_;
  engine::Ref<engine::Transform> modelParent;

  virtual int32_t Price() const = 0;
  virtual std::string ID() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual const engine::ui::Sprite* Avatar() const = 0;
  virtual void Init() {}
  virtual void Get() {}

  void Start() override { Init(); }
  void OnTriggerEnter(engine::Collider& other) override;
  bool IsShown() const;

  static void Reflect(engine::Reflector<GetPointZ>& r);

 protected:
  void Show(bool on);
};

class GetBoosterPointZ : public GetPointZ {
 public:
  BoosterZ* booster = nullptr;

  int32_t Price() const override { return 0; }
  std::string ID() const override;
  std::string Name() const override;
  std::string Description() const override;
  const engine::ui::Sprite* Avatar() const override;
  void Init() override;
  void Get() override;

  static void Reflect(engine::Reflector<GetBoosterPointZ>& r);
};

class GetSkinPointZ : public GetPointZ {
 public:
  ShopDataZ* shopData = nullptr;
  engine::Ref<PlayerTriggerAreaZ> trigger;

  int32_t Price() const override;
  std::string ID() const override;
  std::string Name() const override;
  std::string Description() const override;
  const engine::ui::Sprite* Avatar() const override;
  void Init() override;
  void Get() override;
  // Walking near it unlocks the skin in the shop, offer taken or not.
  void OnPlayerEnter();

  static void Reflect(engine::Reflector<GetSkinPointZ>& r);
};

class GetVehiclePointZ : public GetPointZ {
 public:
  VehicleDataZ* currentVehicle = nullptr;

  int32_t Price() const override;
  std::string ID() const override;
  std::string Name() const override;
  std::string Description() const override;
  const engine::ui::Sprite* Avatar() const override;
  void Init() override;
  // Equips the vehicle: the point hides while the player rides one and shows again after.
  void Get() override;
  void OnPlayerEquipVehicle();
  void OnPlayerRemoveVehicle();

  static void Reflect(engine::Reflector<GetVehiclePointZ>& r);
};
