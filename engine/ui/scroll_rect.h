#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own rect when none). Movement
// is unrestricted, elastic (springs back past the edges) or clamped; with inertia the content
// keeps gliding after release, slowed by decelerationRate per second. Put a RectMask2D on the
// viewport to clip the content.
#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class RectTransform;

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

  ScrollRect() : UiBehaviour(kRoleNone) {}

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  Event<Vector2> onValueChanged;    // normalizedPosition, when the content moved

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  // 0 shows the content's left or bottom edge, 1 its right or top edge.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  void LateUpdate() override;
  void OnDisable() override;
  static void Reflect(Reflector<ScrollRect>& r);

 private:
  bool UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  void SetNormalizedAxis(float value, int axis);
  Vector2 NormalizedFromBounds() const;

  Rect viewBounds_, contentBounds_;
  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 pointerStartLocal_{0, 0};
  Vector2 contentStart_{0, 0};
  Vector2 prevPosition_{0, 0};
  Rect prevViewBounds_, prevContentBounds_;
  bool hasPrev_ = false;
};

}  // namespace engine::ui
