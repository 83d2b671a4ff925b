/*
 * Pairs each level mechanism with the string key the content registry knows it by. One type goes
 * in as a plain struct, the others as components. The fields a type exposes are not listed here
 * but in its own Reflect function, as in BearTrap or GlassZ.
 */
#include "game/level/level_types.h"

#include "engine/content/type_registry.h"
#include "game/level/bear_trap.h"
#include "game/level/button_switch_z.h"
#include "game/level/collapse_ground_z.h"
#include "game/level/follow_transform_object_z.h"
#include "game/level/glass_z.h"
#include "game/level/lobster_trap_z.h"
#include "game/level/move_object_once.h"
#include "game/level/move_object_z.h"
#include "game/level/moving_c_transform_z.h"
#include "game/level/point_creator.h"
#include "game/level/scene_markers_z.h"
#include "game/level/spiral_sort_z.h"
#include "game/level/spring_z.h"
#include "game/level/stepping_grounds_z.h"
#include "game/level/toggler_group_z.h"
#include "game/level/toggler_z.h"
#include "game/level/transform_configs.h"
#include "game/level/transporter_z.h"
#include "game/level/trap_character_z.h"
#include "game/level/trap_effect_z.h"
#include "game/level/trap_z.h"

// Nothing guards against a second call, which would repeat the registrations. A new type needs its
// header included above and one line here, with the key written out as a literal.
void RegisterLevelTypes() {
  using engine::TypeRegistry;
  // Loop types and eases come with the screen kit.
  TypeRegistry::RegisterStruct<TransformConfigs>("TransformConfigs");

  // Platforms, carriers and movers.
  TypeRegistry::RegisterComponent<MoveObjectZ>("MoveObjectZ");
  TypeRegistry::RegisterComponent<MoveObjectOnce>("MoveObjectOnce");
  TypeRegistry::RegisterComponent<TransporterZ>("TransporterZ");
  TypeRegistry::RegisterComponent<LiftZ>("LiftZ");
  TypeRegistry::RegisterComponent<ShipZ>("ShipZ");
  TypeRegistry::RegisterComponent<TransportReseterZ>("TransportReseterZ");
  // ItemZ refers to this type through its Mover field, so carried items depend on it too.
  TypeRegistry::RegisterComponent<MovingCTransformZ>("MovingCTransformZ");
  TypeRegistry::RegisterComponent<FollowTransformObjectZ>("FollowTransformObjectZ");
  // The key repeats the class name letter for letter; another spelling would be another key.
  TypeRegistry::RegisterComponent<BizierPointCreator>("BizierPointCreator");
  TypeRegistry::RegisterComponent<SimplePointCreator>("SimplePointCreator");
  TypeRegistry::RegisterComponent<SpiralSortZ>("SpiralSortZ");

  // Togglers, traps and hazards.
  TypeRegistry::RegisterComponent<ActiveTogglerZ>("ActiveTogglerZ");
  TypeRegistry::RegisterComponent<AnimToggerZ>("AnimToggerZ");
  TypeRegistry::RegisterComponent<GroupTogglerZ>("GroupTogglerZ");
  TypeRegistry::RegisterComponent<TogglerAnimKelto>("TogglerAnimKelto");
  TypeRegistry::RegisterComponent<ToggleMoveObject>("ToggleMoveObject");
  TypeRegistry::RegisterComponent<TransformTogglerZ>("TransformTogglerZ");
  TypeRegistry::RegisterComponent<TogglerGroupZ>("TogglerGroupZ");
  // Grouped with the togglers, but it flips a game object directly and does not go through one.
  TypeRegistry::RegisterComponent<ButtonSwitchZ>("ButtonSwitchZ");
  TypeRegistry::RegisterComponent<TrapZ>("TrapZ");
  TypeRegistry::RegisterComponent<HiddenTrapZ>("HiddenTrapZ");
  // Holds a reference to a MoveObjectZ, which is registered with the movers above.
  TypeRegistry::RegisterComponent<LobsterTrapZ>("LobsterTrapZ");
  TypeRegistry::RegisterComponent<TrapCharacterZ>("TrapCharacterZ");
  TypeRegistry::RegisterComponent<TrapCharacterAnimatorZ>("TrapCharacterAnimatorZ");
  // Its Reflect, like that of LobsterTrapZ, starts from the base PlayerTriggerZ, which this
  // function does not register itself.
  TypeRegistry::RegisterComponent<CollapseGroundZ>("CollapseGroundZ");
  TypeRegistry::RegisterComponent<BearTrap>("BearTrap");
  // isBroken and the tweens are left out of its Reflect: they are runtime state, reset by Start
  // and changed by touches.
  TypeRegistry::RegisterComponent<GlassZ>("GlassZ");
  TypeRegistry::RegisterComponent<DisableObjectGroundZ>("DisableObjectGroundZ");
  TypeRegistry::RegisterComponent<DisapearGroundZ>("DisapearGroundZ");
  TypeRegistry::RegisterComponent<TrapGroundZ>("TrapGroundZ");
  TypeRegistry::RegisterComponent<SpringZ>("SpringZ");
  TypeRegistry::RegisterComponent<SpringBombZ>("SpringBombZ");
  TypeRegistry::RegisterComponent<TrapEffectZ>("TrapEffectZ");
  TypeRegistry::RegisterComponent<DisableStaticZ>("DisableStaticZ");
  TypeRegistry::RegisterComponent<NavmeshBakeOnlyZ>("NavmeshBakeOnlyZ");
}
