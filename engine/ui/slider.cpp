/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. A pointer
 * position becomes a fraction of the track in UpdateDrag, then passes through SetNormalizedValue
 * to Set, which clamps, redraws and notifies. The range setters end in Set as well, so a changed
 * limit pulls the value along.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void Slider::Reflect(Reflector<Slider>& r) {
  r.Base<Selectable>();
  r.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction_)
      .Field("minValue", &Slider::min_)
      .Field("maxValue", &Slider::max_)
      .Field("wholeNumbers", &Slider::whole_)
      .Field("value", &Slider::value_);
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::Clamped(float v) const {
  // std::clamp needs its bounds in order, so a range running downwards swaps them.
  v = max_ >= min_ ? std::clamp(v, min_, max_) : std::clamp(v, max_, min_);
  return whole_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A downward range works: 7.5 in 10..0 gives -2.5 / -10 =
  // 0.25.
  if (max_ == min_) return 0;
  return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) { SetValue(math::Lerp(min_, max_, math::Clamp01(v))); }

void Slider::Set(float v, bool notify) {
  const float next = Clamped(v);
  if (next == value_) {
    // The value may be unchanged while the range is not: raising the maximum from 1 to 2 with
    // value 1 moves the handle from the end to the middle, without an event.
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  // Comes last, so handlers see the new value and visuals.
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::OnEnable() {
  // Content gives a value as written; it still obeys the range.
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.Get()) {
    Image* image = fill->GetComponent<Image>();
    if (image && image->type == ImageType::Filled) {
      image->SetFillAmount(n);
    } else {
      // The fill spans the full cross axis and only the slider's axis varies. For n = 0.3 it
      // covers 0..0.3, or 0.7..1 when reversed.
      Vector2 lo(0), hi(1);
      if (reversed())
        lo[a] = 1 - n;
      else
        hi[a] = n;
      fill->SetAnchorMin(lo);
      fill->SetAnchorMax(hi);
    }
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo(0), hi(1);
    // Equal anchors on the axis pin the handle to one point of its parent.
    lo[a] = hi[a] = reversed() ? 1 - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

// The parent of the handle, or else of the fill, because their anchors are fractions of that rect.
RectTransform* Slider::trackRect() const {
  if (RectTransform* h = handleRect.Get())
    if (RectTransform* p = h->parentRect()) return p;
  if (RectTransform* f = fillRect.Get())
    if (RectTransform* p = f->parentRect()) return p;
  return nullptr;
}

bool Slider::MayDrag(const PointerEventData& data) const {
  return isActiveAndEnabled() && IsInteractable() && data.button == PointerButton::Left;
}

void Slider::OnPointerDown(PointerEventData& data) {
  // Runs before the MayDrag test, so the press is counted even when the slider can't be moved.
  Selectable::OnPointerDown(data);
  if (!MayDrag(data)) return;
  offset_ = {0, 0};
  RectTransform* handle = handleRect.Get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position)) {
    // Grabbing the handle keeps it under the finger instead of jumping its centre there.
    Vector3 c[4];
    handle->GetWorldCorners(c);
    // The middle of two opposite corners is the centre. A press at 206 on a handle centred at 200
    // stores 6, and a later drag to 256 aims for 250.
    offset_ = data.position - Vector2((c[0] + c[2]) * 0.5f);
  } else {
    UpdateDrag(data);
  }
}

void Slider::OnDrag(PointerEventData& data) {
  if (!MayDrag(data)) return;
  UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* track = trackRect();
  if (!track) return;
  const Rect r = track->rect();
  const int a = axis();
  // A track without length has no fraction to compute.
  if (r.size()[a] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, data.position - offset_,
                                                                local))
    return;
  // The local origin is the pivot, so the low edge is subtracted first: a 200 wide track with a
  // centred pivot starts at -100, and local 50 gives 0.75, or 0.25 when reversed.
  float n = math::Clamp01((local[a] - r.min()[a]) / r.size()[a]);
  if (reversed()) n = 1 - n;
  SetNormalizedValue(n);
}

}  // namespace engine::ui
