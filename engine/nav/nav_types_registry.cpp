/*
 * Registers the navigation's components, build settings and obstacle shape with TypeRegistry, each
 * under its own type name.
 */
#include "engine/nav/nav_types_registry.h"

#include "engine/content/type_registry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_link.h"
#include "engine/nav/nav_mesh_modifier.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine {

void RegisterNavTypes() {
  TypeRegistry::RegisterStruct<NavBuildSettings>("NavBuildSettings");
  // These pairs are written out by hand, so a value added to NavObstacleShape has to be added here
  // too.
  TypeRegistry::RegisterEnum<NavObstacleShape>("NavObstacleShape", {{"Box", 0}, {"Cylinder", 1}});
  TypeRegistry::RegisterComponent<NavMeshSurface>("NavMeshSurface");
  TypeRegistry::RegisterComponent<NavMeshModifier>("NavMeshModifier");
  TypeRegistry::RegisterComponent<NavMeshLink>("NavMeshLink");
  TypeRegistry::RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
  TypeRegistry::RegisterComponent<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
