#include "game/enemies/enemy_types.h"

#include "engine/content/type_registry.h"
#include "game/enemies/car_end_game_z.h"
#include "game/enemies/change_view_bot.h"
#include "game/enemies/police_bot_z.h"
#include "game/enemies/trap_bot_z.h"
#include "game/enemies/view_bot_face_trigger_z.h"

void RegisterEnemyTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<PoliceBotZ>("PoliceBotZ");
  TypeRegistry::RegisterComponent<BomberBotZ>("BomberBotZ");
  TypeRegistry::RegisterComponent<ViewBotFaceTriggerZ>("ViewBotFaceTriggerZ");
  TypeRegistry::RegisterComponent<ChangeViewBot>("ChangeViewBot");
  TypeRegistry::RegisterComponent<CarEndGameZ>("CarEndGameZ");
}
