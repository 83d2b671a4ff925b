#pragma once
// The placement of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rect), a pivot (fraction of its own rect), the pivot's offset from the anchors and the size
// beyond what the anchors span.
//
// The GameObject's Transform stays the truth for position, rotation and scale, so transform
// tweens and world followers work unchanged. anchoredPosition and localPosition follow each
// other both ways: setting either moves the other, and when the parent's rect changes (a
// screen resize) the object is re-placed keeping its anchoredPosition. On a screen-space
// canvas world positions are screen pixels, origin bottom-left.
//
// Content gives the placement through this component's fields; an object's "position" is
// replaced by anchoredPosition when the object is first laid out (z is kept).
#include <cstdint>
#include <limits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class RectTransform : public UiBehaviour {
 public:
  enum class Axis : uint8_t { Horizontal, Vertical };
  enum class Edge : uint8_t { Left, Right, Top, Bottom };

  RectTransform() : UiBehaviour(kRoleRect) {}
  void Awake() override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // Each keeps anchoredPosition: the rect moves with the new anchors or pivot.
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

  // The pivot's offset from the anchor reference point, in the parent's units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  // Corners' offsets from the anchors: lower-left and upper-right.
  Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_); }
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // In local space: the pivot is the origin.
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(Vector3 out[4]) const;
  void GetWorldCorners(Vector3 out[4]) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, `inset` from it, `size` long on that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  RectTransform* parentRect() const;
  // Brings anchoredPosition and localPosition in line with each other and the parent's rect.
  // The getters do it themselves; the UI system calls it top-down while it lays out.
  void Sync() const;
  // Sync of every rect transform from the root down to this one.
  void SyncFromRoot() const;

  static void Reflect(Reflector<RectTransform>& r);

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  Rect ParentRectValue() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchored_{0, 0};
  // Content may give offsets instead of sizeDelta (stretched layouts); applied at first layout.
  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
  mutable Vector2 contentOffsetMin_{kUnset, kUnset};
  mutable Vector2 contentOffsetMax_{kUnset, kUnset};

  // What the last Sync saw, to tell a moved transform from a moved parent.
  mutable bool placed_ = false;
  mutable HandleId syncParent_;
  mutable Vector2 syncedRef_{0, 0};
  mutable Vector2 syncedLocal_{0, 0};
  mutable HandleId parentCacheId_;
  mutable uint64_t parentCacheVersion_ = 0;
  mutable Ref<RectTransform> parentCache_;
};

}  // namespace engine::ui
