/*
 * Moves a content rect inside a view rect by drag, glide and spring. UpdateBounds caches both
 * rects in the view's local space; CalculateOffset and NormalizedFromBounds only read that cache,
 * so it has to be refreshed after the content moves. The drag handlers place the content straight
 * from the pointer, while LateUpdate springs or glides it once released, estimates the velocity
 * during a drag and raises onValueChanged. Setting a normalized position raises no event itself;
 * the next LateUpdate notices the move.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

namespace {

// Pulling past an edge moves the content less and less.
float RubberDelta(float overStretching, float viewSize) {
  // Guards the division below: a view with no size gives no stretch.
  if (viewSize <= 0) return 0;
  // Approaches viewSize but never reaches it. With a view of 400, a pull of 100 gives (1 - 1 /
  // 1.1375) * 400, about 48; the sign follows the pull.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // No overshoot past the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

void ScrollRect::Reflect(Reflector<ScrollRect>& r) {
  r.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate);
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

// Refreshes viewBounds_ and contentBounds_, or returns false without touching them when either
// rect is missing.
bool ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.Get();
  if (!view || !c) return false;
  view->SyncFromRoot();
  const Rect vr = view->rect();
  viewBounds_ = vr;
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  // The corners go through world space because content and view may sit at different depths of the
  // hierarchy. The box around them also covers rotated content.
  const Matrix4 toView = glm::inverse(view->transform().localToWorldMatrix());
  Vector2 lo(INFINITY), hi(-INFINITY);
  for (const Vector3& w : corners) {
    const Vector2 p(toView * Vector4(w, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view behaves as if it filled it, placed by its pivot.
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) * 0.5f;
  const Vector2 excess = vr.size() - size;
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a)
    if (excess[a] > 0) {
      // Keeps the pivot's edge in place while the box grows. With a view of 100, content of 60 and
      // pivot 1, the centre drops by 40 * 0.5 = 20 and the half size grows from 30 to 50, so the
      // top edge stays where it was.
      center[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = vr.size()[a];
    }
  contentBounds_ = Rect::MinMax(center - size * 0.5f, center + size * 0.5f);
  return true;
}

// The correction that closes a gap between content and view edges if the content were moved by
// `delta`. With a view of 0..100 and content of -50..150, a delta of 70 puts the low edge at 20
// and gives -20. UpdateBounds makes the content at least as large as the view, so one axis can't
// have gaps at both ends.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset(0);
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 lo = contentBounds_.min() + delta;
  const Vector2 hi = contentBounds_.max() + delta;
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    if (lo[a] > viewBounds_.min()[a])
      offset[a] = viewBounds_.min()[a] - lo[a];
    else if (hi[a] < viewBounds_.max()[a])
      offset[a] = viewBounds_.max()[a] - hi[a];
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 now = c->anchoredPosition();
  // A locked axis keeps its present position, whatever the drag or spring asked for.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    c->SetAnchoredPosition(position);
    // Later reads in the same frame, such as the change check in LateUpdate, need the bounds at
    // the new position.
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  // Touching a gliding list stops it, even if no drag follows.
  if (data.button == PointerButton::Left) velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !isActiveAndEnabled()) return;
  RectTransform* view = viewRect();
  if (!view || !content || !UpdateBounds()) return;
  // From the press, so the content stays under the finger over the drag threshold too.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.pressPosition,
                                                                pointerStartLocal_))
    return;
  // Together with pointerStartLocal_ this anchors the whole drag. dragging_ is set last, so a
  // failed start leaves OnDrag with nothing to do.
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerButton::Left || !isActiveAndEnabled()) return;
  RectTransform* view = viewRect();
  Vector2 local;
  if (!view || !content ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, local))
    return;
  UpdateBounds();
  // Measured from the start of the drag rather than the last event, so the rubber effect is not
  // applied on top of itself.
  Vector2 position = contentStart_ + (local - pointerStartLocal_);
  // contentBounds_ describes the current position, so the test needs the distance from there to
  // the wanted one.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // Lands exactly on the edge, which is the final answer for Clamped. Elastic then gives back a
  // damped part of the overshoot: 100 past the edge of a 400 view shows as about 48.
  position += offset;
  if (movementType == MovementType::Elastic)
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  // velocity_ is kept, so LateUpdate can carry on the glide.
  if (data.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c || !UpdateBounds()) return;
  // Real time: lists keep gliding in paused popups.
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2(0));
  if (!dragging_ && (offset != Vector2(0) || velocity_ != Vector2(0))) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // Past an edge the spring takes over from inertia on that axis, starting with the glide's
      // velocity so the motion has no break.
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
        // Ends the slow tail, so a resting content is no longer moved each frame.
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[a] = speed;
      } else if (inertia) {
        // Raising to dt makes the slowdown independent of frame rate: 0.135 leaves about 0.967 of
        // the speed after 1/60 s and 0.135 after a full second.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      const Vector2 o = CalculateOffset(position - c->anchoredPosition());
      position += o;
    }
    SetContentPosition(position);
  }
  // Follows the finger's speed for the glide after release. The blend weight is 1/6 at 60 frames a
  // second and reaches 1 at 0.1 s. It has to run before prevPosition_ is overwritten below.
  if (dragging_ && inertia && dt > 0) {
    const Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = glm::mix(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  // Taken before the event, so a move made by a handler still differs from prevPosition_ next
  // frame and is reported then.
  const Vector2 now = c->anchoredPosition();
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      now != prevPosition_) {
    // The first pass only records a baseline and raises no event.
    if (hasPrev_) onValueChanged.Invoke(NormalizedFromBounds());
    hasPrev_ = true;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = now;
  }
}

// The share of the hidden length that lies below the view's low edge. Content -50..150 in a view
// 0..100 has room 100 and gives 0.5. Without room there is nothing to divide by, so the answer is
// 0 or 1.
Vector2 ScrollRect::NormalizedFromBounds() const {
  Vector2 n(0);
  for (int a = 0; a < 2; ++a) {
    const float room = contentBounds_.size()[a] - viewBounds_.size()[a];
    if (room <= 0)
      n[a] = viewBounds_.min()[a] > contentBounds_.min()[a] ? 1.0f : 0.0f;
    else
      n[a] = (viewBounds_.min()[a] - contentBounds_.min()[a]) / room;
  }
  return n;
}

Vector2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  return NormalizedFromBounds();
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedAxis(v.x, 0);
  SetNormalizedAxis(v.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c || !UpdateBounds()) return;
  const float room = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // Inverts NormalizedFromBounds: value 0.25 with room 100 and the view at 0 wants the low edge at
  // -25. The value is not clamped, so one outside 0..1 goes past the edge.
  const float wantMin = viewBounds_.min()[axis] - value * room;
  const float move = wantMin - contentBounds_.min()[axis];
  if (std::fabs(move) < 0.001f) return;
  Vector2 position = c->anchoredPosition();
  position[axis] += move;
  // Forced: the caller's choice of axis wins over horizontal/vertical.
  c->SetAnchoredPosition(position);
  UpdateBounds();
  // A leftover glide would carry the content away from the requested place.
  velocity_[axis] = 0;
}

}  // namespace engine::ui
