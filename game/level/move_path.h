#pragma once
// What the path movers share: a path taken from point transforms, the yaw towards a point and
// the smooth turn towards a target rotation.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace move_path {

// World positions of the points as they are now; destroyed points are skipped.
std::vector<engine::Vector3> Positions(const std::vector<engine::Ref<engine::Transform>>& points);

// Rotation about the vertical axis that faces from `from` towards `to`; identity straight above.
engine::Quaternion YawTowards(const engine::Vector3& from, const engine::Vector3& to);

// One frame of turning: the normalised blend towards `target` by `speed` x `dt` (clamped).
void TurnTowards(engine::Transform& t, const engine::Quaternion& target, float speed, float dt);

}  // namespace move_path
