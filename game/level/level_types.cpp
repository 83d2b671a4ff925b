#include "game/level/level_types.h"

#include "engine/content/type_registry.h"
#include "game/level/follow_transform_object_z.h"
#include "game/level/move_object_once.h"
#include "game/level/move_object_z.h"
#include "game/level/moving_c_transform_z.h"
#include "game/level/point_creator.h"
#include "game/level/spiral_sort_z.h"
#include "game/level/transform_configs.h"
#include "game/level/transporter_z.h"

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
  TypeRegistry::RegisterComponent<MovingCTransformZ>("MovingCTransformZ");
  TypeRegistry::RegisterComponent<FollowTransformObjectZ>("FollowTransformObjectZ");
  TypeRegistry::RegisterComponent<BizierPointCreator>("BizierPointCreator");
  TypeRegistry::RegisterComponent<SimplePointCreator>("SimplePointCreator");
  TypeRegistry::RegisterComponent<SpiralSortZ>("SpiralSortZ");
}
