/*
 * Turns a world position into the anchored position of an interface element, again on each
 * LateUpdate. The follower picks its world point, the manager projects it into the parent's rect,
 * and the helpers below push it past the edge if it lies behind the camera and convert it to the
 * element's own anchors. Parent and target must be set before ResetPos, which places the element
 * at once with whatever is set by then.
 */
#include "gui/widgets/transform_follower.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "kit/canvas_ui_extension.h"

namespace KeltoExtension::GUI {

namespace {

// Local point of `parent` (pivot origin) to the anchored position of a child with `child`'s
// anchors and pivot.
engine::Vector2 AnchoredFromLocal(const engine::ui::RectTransform& parent,
                                  const engine::ui::RectTransform& child, engine::Vector2 local) {
  const engine::ui::Rect r = parent.rect();
  // The anchored position counts from a reference point between the child's anchors, chosen by its
  // pivot. In a 400 x 200 parent with a centred pivot, r.min() is (-200, -100); for a child with
  // both anchors at (0, 0), local (50, 20) becomes (250, 120).
  const engine::Vector2 anchor =
      child.anchorMin() + (child.anchorMax() - child.anchorMin()) * child.pivot();
  return local - (r.min() + r.size() * anchor);
}

// A point on the parent's edge moved out across that edge by the element's whole size.
engine::Vector2 BeyondEdge(const engine::ui::RectTransform& parent,
                           const engine::ui::RectTransform& child, engine::Vector2 local) {
  const engine::ui::Rect r = parent.rect();
  const engine::Vector2 half = r.size() * 0.5f;
  const engine::Vector2 offset = local - r.center();
  // An empty rect has no edge to cross and would divide by zero below.
  if (half.x <= 0 || half.y <= 0) return local;
  // The whole size clears the edge for any pivot from 0 to 1; half of it would be enough only for
  // a centred one.
  const engine::Vector2 size = child.rect().size();
  // Dividing by the half sizes finds the nearer edge whatever the parent's shape: with half sizes
  // (200, 100), offset (150, 90) gives 0.75 against 0.9, so the element leaves vertically.
  if (std::abs(offset.x) / half.x >= std::abs(offset.y) / half.y)
    local.x += offset.x >= 0 ? size.x : -size.x;
  else
    local.y += offset.y >= 0 ? size.y : -size.y;
  return local;
}

}  // namespace

bool TransformFollowerManager::IsBehind(const engine::Camera& camera,
                                        const engine::Vector3& world) {
  return camera.WorldToViewportPoint(world).z <= 0;
}

bool TransformFollowerManager::IsOffScreen(const engine::Camera& camera,
                                           const engine::Vector3& world) {
  const engine::Vector3 v = camera.WorldToViewportPoint(world);
  // Depth is tested too, because a point behind the camera can still project to x and y between 0
  // and 1.
  return v.z <= 0 || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1;
}

engine::Camera* TransformFollowerManager::TryGetCamera() {
  // A camera once found is kept until its handle goes empty; while there is none, each call
  // searches again.
  if (!mCamera)
    if (engine::Camera* found = engine::Camera::main()) {
      mCamera = found;
      engine::Log::Info("Get cam");
    }
  return mCamera.Get();
}

engine::Vector2 TransformFollowerManager::GetAnchorPos(const engine::ui::RectTransform& parent,
                                                       const engine::Vector3& worldPosition) {
  engine::Camera* camera = TryGetCamera();
  // The same value as a point on the parent's pivot, so callers can't tell a missing camera from
  // it.
  if (!camera) return {0, 0};
  return CanvasUIExtension::ConvertToCanvasAnchorPos(*camera, worldPosition, parent);
}

engine::Vector3 TransformFollowerManager::GetWorldPos(const engine::ui::RectTransform& parent,
                                                      const engine::Vector3& worldPosition) {
  const engine::Vector2 local = GetAnchorPos(parent, worldPosition);
  return parent.transform().TransformPoint({local.x, local.y, 0});
}

void TransformFollowerManager::Reflect(engine::Reflector<TransformFollowerManager>& r) {
  r.Field("worldFollowerParent", &TransformFollowerManager::worldFollowerParent)
      .Field("mainCavas", &TransformFollowerManager::mainCavas)
      .Field("mCamera", &TransformFollowerManager::mCamera);
}

void TransformFollowerUI::Reflect(engine::Reflector<TransformFollowerUI>& r) {
  r.Base<RecyclableObject>()
      .Field("notFollowByTransform", &TransformFollowerUI::notFollowByTransform)
      .Field("target", &TransformFollowerUI::target)
      .Field("targetPosition", &TransformFollowerUI::targetPosition);
}

void TransformFollowerUI::Awake() { rect = GetComponent<engine::ui::RectTransform>(); }

void TransformFollowerUI::Start() {
  // A parent already given through SetParent wins over the one in the hierarchy.
  if (!parent)
    if (engine::Transform* p = transform().parent())
      parent = p->gameObject().GetComponent<engine::ui::RectTransform>();
}

TransformFollowerUI& TransformFollowerUI::SetParent(engine::ui::RectTransform* newParent) {
  parent = newParent;
  // Null clears the stored parent but leaves the element where it hangs in the hierarchy.
  if (newParent) transform().SetParent(&newParent->transform(), false);
  return *this;
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(engine::Transform* followTarget) {
  target = followTarget;
  // A snapshot, read only when notFollowByTransform is set; it does not move with the target, and
  // a null target leaves the last point in place.
  if (followTarget) targetPosition = followTarget->position();
  return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetTransform() {
  // A reused element may still carry the scale of its last use, such as the 1.3 from ScaleUp.
  transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  transform().SetLocalScale({1, 1, 1});
  return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
  // Follow does not update targetAnchorPos, so it keeps the place of the last reset.
  targetAnchorPos = GetAnchorPos();
  if (engine::ui::RectTransform* r = rect.Get()) r->SetAnchoredPosition(targetAnchorPos);
  return *this;
}

void TransformFollowerUI::Follow() {
  if (engine::ui::RectTransform* r = rect.Get()) r->SetAnchoredPosition(GetAnchorPos());
}

engine::Vector2 TransformFollowerUI::GetAnchorPos() const {
  const engine::ui::RectTransform* p = parent.Get();
  const engine::ui::RectTransform* self = rect.Get();
  TransformFollowerManager* manager = TransformFollowerManager::Ins();
  const engine::Transform* t = target.Get();
  // A fixed point needs no target, but both modes need the parent, the element's own rect and the
  // manager.
  if (!p || !self || !manager || (!notFollowByTransform && !t)) return {100, 100};
  const engine::Vector3 world = notFollowByTransform ? targetPosition : t->position();
  engine::Vector2 local = manager->GetAnchorPos(*p, world);
  // The manager may leave such a point right on the parent's edge, where part of the element would
  // still show.
  if (engine::Camera* camera = manager->TryGetCamera();
      camera && TransformFollowerManager::IsBehind(*camera, world))
    local = BeyondEdge(*p, *self, local);
  return AnchoredFromLocal(*p, *self, local);
}

void TransformFollowerUI::ScaleUp() {
  // Both scale methods share this tween, so the latest call wins and two tweens never drive the
  // scale together.
  tween.Kill();
  tween = engine::TweenSystem::Current()
              .Scale(transform(), 1.3f, 0.2f)
              .SetEase(engine::Ease::InOutSine)
              .SetTarget(this);
}

void TransformFollowerUI::ScaleDown() {
  tween.Kill();
  tween = engine::TweenSystem::Current()
              .Scale(transform(), 1.0f, 0.2f)
              .SetEase(engine::Ease::InOutSine)
              .SetTarget(this);
}

float TransformFollowerUI::GetRightZAngle(const engine::Vector2& direction) {
  // Degrees counted from the positive x axis, from -180 to 180: (0, 1) gives 90 and (0, -1) gives
  // -90.
  return std::atan2(direction.y, direction.x) * engine::math::kRad2Deg;
}

}  // namespace KeltoExtension::GUI
