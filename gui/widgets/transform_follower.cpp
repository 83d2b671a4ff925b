#include "gui/widgets/transform_follower.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_system.h"

namespace KeltoExtension::GUI {

namespace {

// Camera-space x and y of a point, right and up.
engine::Vector3 CameraLocal(const engine::Camera& camera, const engine::Vector3& world) {
  const engine::Transform& t = camera.transform();
  return glm::inverse(t.rotation()) * (world - t.position());
}

// Local point of `parent` (pivot origin) to the anchored position of a child with `child`'s
// anchors and pivot.
engine::Vector2 AnchoredFromLocal(const engine::ui::RectTransform& parent,
                                  const engine::ui::RectTransform& child, engine::Vector2 local) {
  const engine::ui::Rect r = parent.rect();
  const engine::Vector2 anchor =
      child.anchorMin() + (child.anchorMax() - child.anchorMin()) * child.pivot();
  return local - (r.min() + r.size() * anchor);
}

}  // namespace

engine::Vector2 TransformFollowerManager::ScreenPointOf(const engine::Camera& camera,
                                                        const engine::Vector3& world) {
  const engine::Vector2 screen = engine::ui::UiSystem::Current().screenSize();
  const engine::Vector2 centre = screen * 0.5f;
  const engine::Vector3 local = CameraLocal(camera, world);
  // Closer to the camera plane than this, the projection is no longer worth trusting.
  constexpr float kMinDepth = 1e-3f;
  if (local.z <= kMinDepth) {
    engine::Vector2 side(local.x, local.y);
    const float len = glm::length(side);
    side = len > 1e-6f ? side / len : engine::Vector2(0, -1);
    return centre + side * glm::length(screen);
  }
  const engine::Vector3 v = camera.WorldToViewportPoint(world);
  engine::Vector2 p(v.x * screen.x, v.y * screen.y);
  // Far outside the screen, slide back towards the centre onto a box one screen wider on
  // every side: same direction, finite numbers.
  const engine::Vector2 offset = p - centre;
  const engine::Vector2 limit = screen * 1.5f;
  float k = 1;
  if (std::abs(offset.x) > limit.x) k = std::min(k, limit.x / std::abs(offset.x));
  if (std::abs(offset.y) > limit.y) k = std::min(k, limit.y / std::abs(offset.y));
  return centre + offset * k;
}

bool TransformFollowerManager::IsOffScreen(const engine::Camera& camera,
                                           const engine::Vector3& world) {
  const engine::Vector2 screen = engine::ui::UiSystem::Current().screenSize();
  const engine::Vector2 p = ScreenPointOf(camera, world);
  return p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y;
}

engine::Camera* TransformFollowerManager::TryGetCamera() {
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
  if (!camera) return {0, 0};
  engine::Vector2 local(0, 0);
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      parent, ScreenPointOf(*camera, worldPosition), local);
  return local;
}

engine::Vector3 TransformFollowerManager::GetWorldPos(const engine::ui::RectTransform& parent,
                                                      const engine::Vector3& worldPosition) {
  engine::Camera* camera = TryGetCamera();
  if (!camera) return parent.transform().position();
  engine::Vector3 world = parent.transform().position();
  engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(
      parent, ScreenPointOf(*camera, worldPosition), world);
  return world;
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
  if (!parent)
    if (engine::Transform* p = transform().parent())
      parent = p->gameObject().GetComponent<engine::ui::RectTransform>();
}

TransformFollowerUI& TransformFollowerUI::SetParent(engine::ui::RectTransform* newParent) {
  parent = newParent;
  if (newParent) transform().SetParent(&newParent->transform(), false);
  return *this;
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(engine::Transform* followTarget) {
  target = followTarget;
  if (followTarget) targetPosition = followTarget->position();
  return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetTransform() {
  transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  transform().SetLocalScale({1, 1, 1});
  return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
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
  if (!p || !self || !manager || (!notFollowByTransform && !t)) return {100, 100};
  const engine::Vector3 world = notFollowByTransform ? targetPosition : t->position();
  return AnchoredFromLocal(*p, *self, manager->GetAnchorPos(*p, world));
}

void TransformFollowerUI::ScaleUp() {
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
  return std::atan2(direction.y, direction.x) * engine::math::kRad2Deg;
}

}  // namespace KeltoExtension::GUI
