/*
 * Looks up render scenes through an engine, either the current one or the one reached from a
 * component's object and world.
 */
#include "engine/render/render_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RenderScene& RenderScene::Get() { return Engine::Current().Get<RenderScene>(); }

RenderScene& RenderScene::Of(const Component& c) {
  return c.gameObject().world().engine().Get<RenderScene>();
}

// Unregister relies on the null to skip list removal and just reset the slot.
RenderScene* RenderScene::Find(const Component& c) {
  return c.gameObject().world().engine().Find<RenderScene>();
}

}  // namespace engine
