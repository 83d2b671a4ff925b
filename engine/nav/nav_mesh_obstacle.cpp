/*
 * Puts an obstacle into the world's Navigation while it is enabled and takes it out when disabled,
 * with `key_` showing whether it is in.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/nav/navigation.h"

namespace engine {

void NavMeshObstacle::OnEnable() {
  if (!key_) gameObject().world().engine().Get<Navigation>().AddObstacle(*this, key_);
}

void NavMeshObstacle::OnDisable() {
  if (key_) gameObject().world().engine().Get<Navigation>().RemoveObstacle(key_);
}

}  // namespace engine
