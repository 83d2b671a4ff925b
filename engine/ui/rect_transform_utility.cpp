/*
 * Maps screen points onto a rect's plane by following a ray along z, then into local space through
 * the inverse matrix. The public conversions sync positions from the root before sharing ToLocal;
 * the NoSync test skips that step, so its caller must have synced the hierarchy already.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
bool ToLocal(const RectTransform& rect, Vector2 screenPoint, Vector2& local, Vector3* world) {
  const Matrix4& m = rect.transform().localToWorldMatrix();
  const Vector3 origin(m[3]);
  const Vector3 normal = glm::cross(Vector3(m[0]), Vector3(m[1]));
  // A plane edge-on to the ray, or an axis scaled to zero, has no usable intersection; the outputs
  // are then left untouched.
  if (std::fabs(normal.z) < 1e-9f) return false;
  // The screen ray runs along z.
  const Vector3 from(screenPoint.x, screenPoint.y, 0);
  // With ray direction (0, 0, 1) the plane equation reduces to a division by normal.z; an
  // unrotated rect at z 5 gives t = 5.
  const float t = glm::dot(origin - from, normal) / normal.z;
  const Vector3 hit = from + Vector3(0, 0, t);
  if (world) *world = hit;
  const Vector3 p = Vector3(glm::inverse(m) * Vector4(hit, 1));
  local = {p.x, p.y};
  return true;
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Vector2& local) {
  rect.SyncFromRoot();
  return ToLocal(rect, screenPoint, local, nullptr);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Vector3& world) {
  rect.SyncFromRoot();
  Vector2 local;
  return ToLocal(rect, screenPoint, local, &world);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint) {
  rect.SyncFromRoot();
  return ContainsScreenPointNoSync(rect, screenPoint);
}

bool RectTransformUtility::ContainsScreenPointNoSync(const RectTransform& rect,
                                                     Vector2 screenPoint) {
  Vector2 local;
  // Both sides use local space with the pivot at the origin, so rotation and scale are already
  // accounted for.
  return ToLocal(rect, screenPoint, local, nullptr) && rect.rect().Contains(local);
}

}  // namespace engine::ui
