/*
 * Copies the target's position each frame; without a target the position is left alone.
 */
#include "game/level/follow_transform_object_z.h"

#include "engine/core/transform.h"

void FollowTransformObjectZ::Update() {
  if (const engine::Transform* target = followTransform.Get())
    transform().SetPosition(target->position());
}
