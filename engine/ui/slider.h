#pragma once
// A value between minValue and maxValue set by pressing or dragging along the control: the
// fill rect grows to the value (or a filled image's fill amount follows it) and the handle
// sits at it. A drag starts at the first move, without the drag threshold.
#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

  void OnEnable() override;
  static void Reflect(Reflector<Slider>& r);

 private:
  bool MayDrag(const PointerEventData& data) const;
  void UpdateDrag(const PointerEventData& data);
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  int axis() const;
  bool reversed() const;
  RectTransform* trackRect() const;

  Direction direction_ = Direction::LeftToRight;
  float min_ = 0, max_ = 1;
  bool whole_ = false;
  float value_ = 0;
  Vector2 offset_{0, 0};  // press point from the handle's centre, screen pixels
};

}  // namespace engine::ui
