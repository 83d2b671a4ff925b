/*
 * Ties the player's asset and component types to the names under which the content registry knows
 * them, in one call that has to come before content using those names is loaded.
 */
#include "game/player/player_types_z.h"

#include "engine/content/type_registry.h"
#include "game/player/player_move_configs_z.h"
#include "game/player/player_trigger_manager_z.h"
#include "game/player/player_z.h"
#include "game/player/volumes/deadly_stream_z.h"
#include "game/player/volumes/environment_force_z.h"
#include "game/player/volumes/moving_zone_z.h"
#include "game/player/volumes/on_ice_trigger.h"
#include "game/player/volumes/player_enter_tracking_z.h"
#include "game/player/volumes/player_trigger_area_z.h"
#include "game/player/volumes/trigger_restart_game.h"
#include "game/player/volumes/under_water_trigger.h"

void RegisterPlayerTypes() {
  using engine::TypeRegistry;
  // An asset type goes through RegisterData, while the types that sit on game objects go through
  // RegisterComponent. The strings are independent of the class names, so renaming a class does
  // not rename its registered type.
  TypeRegistry::RegisterData<PlayerMoveConfigsZ>("PlayerMoveConfigsZ");
  TypeRegistry::RegisterComponent<PlayerZ>("PlayerZ");
  TypeRegistry::RegisterComponent<PlayerTriggerManagerZ>("PlayerTriggerManagerZ");

  TypeRegistry::RegisterComponent<OnIceTrigger>("OnIceTrigger");
  TypeRegistry::RegisterComponent<UnderWaterTrigger>("UnderWaterTrigger");
  TypeRegistry::RegisterComponent<EnvironmentForceZ>("EnvironmentForceZ");
  TypeRegistry::RegisterComponent<MovingZoneZ>("MovingZoneZ");
  TypeRegistry::RegisterComponent<DeadlyStreamZ>("DeadlyStreamZ");
  TypeRegistry::RegisterComponent<PlayerTriggerAreaZ>("PlayerTriggerAreaZ");
  TypeRegistry::RegisterComponent<TriggerRestartGame>("TriggerRestartGame");
  TypeRegistry::RegisterComponent<PlayerEnterTrackingZ>("PlayerEnterTrackingZ");
}
