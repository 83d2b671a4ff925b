/*
 * Gives a sprite's world box by carrying its centred, zero-thickness rectangle through the
 * object's matrix.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/world_bounds.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Vector3 half(size.x * 0.5f, size.y * 0.5f, 0);
  return WorldBounds(-half, half, transform().localToWorldMatrix());
}

}  // namespace engine
