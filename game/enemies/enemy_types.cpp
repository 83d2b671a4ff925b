/*
 * Ties the names of the enemy components to their C++ classes in the engine's type registry. It is
 * a single list with no state of its own, and it has to run before anything looks up one of these
 * names.
 */
#include "game/enemies/enemy_types.h"

#include "engine/content/type_registry.h"
#include "game/enemies/banana_move.h"
#include "game/enemies/basic_bullet_zoo.h"
#include "game/enemies/bird_move.h"
#include "game/enemies/boss_z.h"
#include "game/enemies/car_end_game_z.h"
#include "game/enemies/change_view_bot.h"
#include "game/enemies/goo_boss_z.h"
#include "game/enemies/ice_bear_move.h"
#include "game/enemies/monkey_throw_banana.h"
#include "game/enemies/monster_animator_z.h"
#include "game/enemies/monster_z.h"
#include "game/enemies/play_animal_sound.h"
#include "game/enemies/police_bot_z.h"
#include "game/enemies/rocket_bullet_z.h"
#include "game/enemies/rocket_launcher_z.h"
#include "game/enemies/trap_bot_z.h"
#include "game/enemies/turret_shooter.h"
#include "game/enemies/view_bot_face_trigger_z.h"
#include "game/enemies/water_monster_move.h"

// A new enemy component needs its header included above and a line here. The name is a plain
// string, separate from the class identifier, so renaming a class in C++ does not change the name
// it is registered under.
void RegisterEnemyTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<PoliceBotZ>("PoliceBotZ");
  // The bomber is registered as BomberBotZ; TrapBotZ, the type BotCZ is instantiated for, gets no
  // entry in this list.
  TypeRegistry::RegisterComponent<BomberBotZ>("BomberBotZ");
  TypeRegistry::RegisterComponent<ViewBotFaceTriggerZ>("ViewBotFaceTriggerZ");
  TypeRegistry::RegisterComponent<ChangeViewBot>("ChangeViewBot");
  TypeRegistry::RegisterComponent<CarEndGameZ>("CarEndGameZ");
  TypeRegistry::RegisterComponent<TurretShooter>("TurretShooter");
  TypeRegistry::RegisterComponent<BasicBulletZoo>("BasicBulletZoo");
  TypeRegistry::RegisterComponent<MonsterAnimatorZ>("MonsterAnimatorZ");
  TypeRegistry::RegisterComponent<IceBearMove>("IceBearMove");
  TypeRegistry::RegisterComponent<MonkeyThrowBanana>("MonkeyThrowBanana");
  TypeRegistry::RegisterComponent<BananaMove>("BananaMove");
  TypeRegistry::RegisterComponent<BirdMove>("BirdMove");
  TypeRegistry::RegisterComponent<WaterMonsterMove>("WaterMonsterMove");
  TypeRegistry::RegisterComponent<WaterMonsterZone>("WaterMonsterZone");
  TypeRegistry::RegisterComponent<PlayAnimalSound>("PlayAnimalSound");
  // BossZ derives from PoliceBotZ but still needs its own line, because each call registers just
  // the one class it names.
  TypeRegistry::RegisterComponent<BossZ>("BossZ");
  TypeRegistry::RegisterComponent<RocketLauncherZ>("RocketLauncherZ");
  TypeRegistry::RegisterComponent<RocketBulletZ>("RocketBulletZ");
  TypeRegistry::RegisterComponent<RocketGooBulletZ>("RocketGooBulletZ");
  TypeRegistry::RegisterComponent<GooBossZ>("GooBossZ");
  TypeRegistry::RegisterComponent<MonsterZ>("MonsterZ");
  TypeRegistry::RegisterComponent<IceBearBowl>("IceBearBowl");
}
