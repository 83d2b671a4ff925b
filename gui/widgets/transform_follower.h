#pragma once
// Interface elements that stay on a point of the 3D world: bot names, fuses, pickup hints.
// A point behind the camera would project mirrored onto the screen; its element goes just
// beyond the screen edge on the point's own side instead, so it never shows where nothing is.
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "kit/pool_objects.h"
#include "kit/recyclable_object.h"
#include "kit/singleton.h"

namespace KeltoExtension::GUI {

class TransformFollowerManager : public Singleton<TransformFollowerManager> {
 public:
  engine::Ref<engine::ui::RectTransform> worldFollowerParent;
  engine::Ref<engine::ui::Canvas> mainCavas;
  engine::Ref<engine::Camera> mCamera;

  // Behind the camera or on its plane.
  static bool IsBehind(const engine::Camera& camera, const engine::Vector3& world);
  // Behind the camera, or in front of it but outside the screen.
  static bool IsOffScreen(const engine::Camera& camera, const engine::Vector3& world);

  // The world position as a local point of `parent` (its pivot the origin); a point behind the
  // camera lands on the parent's edge on its own side.
  engine::Vector2 GetAnchorPos(const engine::ui::RectTransform& parent,
                               const engine::Vector3& worldPosition);
  // The same point in the UI's world space (screen pixels).
  engine::Vector3 GetWorldPos(const engine::ui::RectTransform& parent,
                              const engine::Vector3& worldPosition);
  // The camera set in the template, else the main camera, looked for on first need.
  engine::Camera* TryGetCamera();

  // A follower of `followTarget` taken from the pool and placed on it at once.
  template <class T>
  T* SpawnControlPositionUI(const engine::TemplateRef& tpl, engine::Transform* followTarget);

  static void Reflect(engine::Reflector<TransformFollowerManager>& r);
};

class TransformFollowerUI : public RecyclableObject {
 public:
  bool notFollowByTransform = false;  // follows targetPosition, a fixed point
  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::ui::RectTransform> parent;
  engine::Vector2 targetAnchorPos{0, 0};
  engine::Tween tween;
  engine::Vector3 targetPosition{0, 0, 0};

  void Awake() override;
  void Start() override;
  void LateUpdate() override { Follow(); }
  void OnDestroy() override { tween.Kill(); }

  TransformFollowerUI& SetParent(engine::ui::RectTransform* newParent);
  TransformFollowerUI& SetFollowTarget(engine::Transform* followTarget);
  TransformFollowerUI& ResetTransform();
  TransformFollowerUI& ResetPos();
  void Follow();
  // Where the element belongs now, as its anchored position; (100, 100) with nothing to follow.
  engine::Vector2 GetAnchorPos() const;
  void ScaleUp();
  void ScaleDown();
  static float GetRightZAngle(const engine::Vector2& direction);

  static void Reflect(engine::Reflector<TransformFollowerUI>& r);
};

template <class T>
T* TransformFollowerManager::SpawnControlPositionUI(const engine::TemplateRef& tpl,
                                                    engine::Transform* followTarget) {
  engine::ui::RectTransform* holder = worldFollowerParent.Get();
  T* follower =
      PoolObjects::Ins()->Spawn<T>(tpl, holder ? &holder->transform() : &transform());
  if (!follower) return nullptr;
  follower->SetFollowTarget(followTarget).SetParent(holder).ResetTransform().ResetPos();
  return follower;
}

// A scene object that owns one follower on screen, shown and hidden with it.
template <class T>
class UIFollowPoint : public engine::Component {
 public:
  engine::TemplateRef followerTemplate;
  engine::Tween destroyTween;
  engine::Ref<T> spawnedFollower;

  T* Follower() {
    if (!spawnedFollower) RespawnFollower();
    return spawnedFollower.Get();
  }
  void RespawnFollower() {
    destroyTween.Kill();
    DestroyFollower();
    if (TransformFollowerManager* manager = TransformFollowerManager::Ins())
      spawnedFollower = manager->template SpawnControlPositionUI<T>(followerTemplate, &transform());
  }
  void DestroyFollower() {
    if (T* f = spawnedFollower.Get()) f->Recycle();
    spawnedFollower.Reset();
  }

  void OnEnable() override {
    if (T* f = spawnedFollower.Get()) f->gameObject().SetActive(true);
  }
  void OnDisable() override {
    if (T* f = spawnedFollower.Get()) f->gameObject().SetActive(false);
  }
  void OnDestroy() override {
    destroyTween.Kill();
    if (T* f = spawnedFollower.Get()) engine::GameObject::Destroy(&f->gameObject());
  }

  static void Reflect(engine::Reflector<UIFollowPoint>& r) {
    r.Field("followerTemplate", &UIFollowPoint::followerTemplate);
  }
};

class BasicFP : public UIFollowPoint<TransformFollowerUI> {
 public:
  static void Reflect(engine::Reflector<BasicFP>& r) {
    r.template Base<UIFollowPoint<TransformFollowerUI>>();
  }
};

}  // namespace KeltoExtension::GUI
