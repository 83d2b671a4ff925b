/*
 * Makes the booster classes and pickups known to the type registry under fixed string names. The
 * names are spelled out apart from the C++ types, so renaming a class leaves its registered name
 * unchanged.
 */
#include "game/boosters/booster_types_z.h"

#include "engine/content/type_registry.h"
#include "game/boosters/block_popup_area_z.h"
#include "game/boosters/coin_z.h"
#include "game/boosters/get_point_z.h"
#include "game/boosters/value_booster.h"
#include "game/flow/booster_z.h"

void RegisterBoosterTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterData<ShieldBoosterZ>("ShieldBoosterZ");
  TypeRegistry::RegisterData<SpeedBoosterZ>("SpeedBoosterZ");
  TypeRegistry::RegisterData<DoubleJumpBoosterZ>("DoubleJumpBoosterZ");
  TypeRegistry::RegisterData<HighJumpBoosterZ>("HighJumpBoosterZ");
  TypeRegistry::RegisterData<VehicleBoosterZ>("VehicleBoosterZ");
  TypeRegistry::RegisterData<ListBoosterZ>("ListBoosterZ");
  // The two level-value types go in as structs, not as data or components: they are plain values
  // with a Reflect of their own.
  TypeRegistry::RegisterStruct<FloatBooster>("FloatBooster");
  TypeRegistry::RegisterStruct<IntBooster>("IntBooster");

  TypeRegistry::RegisterComponent<BlockPopupAreaZ>("BlockPopupAreaZ");
  TypeRegistry::RegisterComponent<GetBoosterPointZ>("GetBoosterPointZ");
  TypeRegistry::RegisterComponent<GetSkinPointZ>("GetSkinPointZ");
  TypeRegistry::RegisterComponent<GetVehiclePointZ>("GetVehiclePointZ");
  TypeRegistry::RegisterComponent<CoinZ>("CoinZ");
}
