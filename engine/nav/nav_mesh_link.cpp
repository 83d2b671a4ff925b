/*
 * Keeps the link registered with Navigation while the component is enabled; a set `key_` marks it
 * as registered.
 */
#include "engine/nav/nav_mesh_link.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/nav/navigation.h"

namespace engine {

void NavMeshLink::Refresh() {
  if (!key_) return;
  Navigation& nav = gameObject().world().engine().Get<Navigation>();
  // Removed and added again so that Navigation takes the link's current settings.
  nav.RemoveLink(key_);
  nav.AddLink(*this, key_);
}

void NavMeshLink::OnEnable() {
  if (!key_) gameObject().world().engine().Get<Navigation>().AddLink(*this, key_);
}

void NavMeshLink::OnDisable() {
  if (key_) gameObject().world().engine().Get<Navigation>().RemoveLink(key_);
}

}  // namespace engine
