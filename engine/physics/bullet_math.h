/*
 * Copies components across unchanged, with no swap of axes or change of units.
 */
#pragma once
// Conversions between our math types and Bullet's (physics internals only).
#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 ToVec(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// Our constructor takes w first, while btQuaternion takes it last as in ToBt above.
inline Quaternion ToQuat(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
  return btTransform(ToBt(q), ToBt(p));
}

}  // namespace engine::physics_detail
