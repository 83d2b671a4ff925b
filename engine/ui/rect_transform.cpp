/*
 * Turns anchors, pivot, anchored position and size into a local rect, and keeps the anchored
 * position and the Transform's localPosition in agreement. Sync is the centre: it compares the
 * transform's parent and local position with what the last Sync recorded, decides which side moved
 * and updates the other. Setters that touch the placement run Sync before changing a field, so a
 * pending outside move is settled first. Sizes are derived on demand up the parent chain, so a
 * parent's resize shows in rect() at once and in the position at the next Sync.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::ui {

void RectTransform::Reflect(Reflector<RectTransform>& r) {
  r.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchored_)
      .Field("sizeDelta", &RectTransform::sizeDelta_)
      .Field("offsetMin", &RectTransform::contentOffsetMin_)
      .Field("offsetMax", &RectTransform::contentOffsetMax_);
}

// Applies offsets given by content, so that rect(), which reads sizeDelta_ without syncing, is
// right from here on.
void RectTransform::Awake() { Sync(); }

// Looks at the immediate parent alone: a plain object between two rect transforms ends the chain.
RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  if (!p) return nullptr;
  const HandleId id = p->gameObject().handleId();
  // A parent without one (a canvas under a plain object) is looked at again only once the
  // hierarchy changed, not on every layout.
  const uint64_t version = gameObject().world().hierarchyVersion();
  if (id != parentCacheId_ || (!parentCache_ && version != parentCacheVersion_)) {
    parentCacheId_ = id;
    parentCacheVersion_ = version;
    parentCache_ = p->gameObject().GetComponent<RectTransform>();
  }
  return parentCache_.Get();
}

// Without a parent rect the zero rect makes sizeDelta_ the whole size and the parent's origin the
// anchor reference.
Rect RectTransform::ParentRectValue() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

// With a parent 800 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, the width is 780 and x is
// -390.
Rect RectTransform::rect() const {
  const Vector2 size = ParentRectValue().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Sync() const {
  Transform& t = transform();
  const Vector3 lp = t.localPosition();
  const Vector2 local(lp.x, lp.y);
  const Transform* p = t.parent();
  const HandleId parent = p ? p->gameObject().handleId() : HandleId{};
  const Vector2 ref = AnchorReference(ParentRectValue());

  bool place = false;  // whether localPosition follows from anchored_
  if (!placed_) {
    placed_ = true;
    place = true;
    if (!std::isnan(contentOffsetMin_.x)) {
      // Moves the lower-left corner and holds the upper-right one. With size 100, pivot 0.5,
      // anchored 0 and a wanted minimum of 10, offset is 60, the size becomes 40 and anchored 30,
      // so the corners are at 10 and 50.
      const Vector2 offset = contentOffsetMin_ - (anchored_ - sizeDelta_ * pivot_);
      sizeDelta_ -= offset;
      anchored_ += offset * (Vector2(1) - pivot_);
      contentOffsetMin_ = Vector2(kUnset);
    }
    if (!std::isnan(contentOffsetMax_.x)) {
      const Vector2 offset = contentOffsetMax_ - (anchored_ + sizeDelta_ * (Vector2(1) - pivot_));
      sizeDelta_ += offset;
      anchored_ += offset * pivot_;
      contentOffsetMax_ = Vector2(kUnset);
    }
  } else if (parent != syncParent_) {
    // A reparent that kept the world position moved the transform: that placement wins.
    // One that kept the local values keeps anchoredPosition, like a fresh child.
    if (local != syncedLocal_)
      anchored_ = local - ref;
    else
      place = true;
  } else if (local != syncedLocal_) {
    // Moved through the transform (a tween, a follower), relative to the layout it saw.
    anchored_ = local - syncedRef_;
    // The move was measured from the old reference, so a reference that changed as well still has
    // to be added: moved to 70 while the reference went from 0 to 100, it ends at 170.
    place = ref != syncedRef_;
  } else {
    place = ref != syncedRef_;
  }
  syncParent_ = parent;
  syncedRef_ = ref;
  if (!place) {
    syncedLocal_ = local;
    return;
  }
  const Vector2 want = ref + anchored_;
  if (want != local) t.SetLocalPosition({want.x, want.y, lp.z});
  // Recorded so that the next Sync does not take this write for an outside move.
  syncedLocal_ = want;
}

// Ancestors go first because their positions enter this object's world matrix.
void RectTransform::SyncFromRoot() const {
  if (const RectTransform* p = parentRect()) p->SyncFromRoot();
  Sync();
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

// Sync refreshes syncedRef_ and may move the transform, so localPosition is read after it.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  anchored_ = v;
  const Vector3 lp = transform().localPosition();
  const Vector2 want = syncedRef_ + v;
  if (want != Vector2(lp)) transform().SetLocalPosition({want.x, want.y, lp.z});
  syncedLocal_ = want;
}

// The first Sync measures a pending reparent against the old anchors; the second sees the changed
// reference and re-places the object.
void RectTransform::SetAnchorMin(Vector2 v) {
  Sync();
  anchorMin_ = v;
  Sync();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Sync();
  anchorMax_ = v;
  Sync();
}

void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Sync();
}

// Holds the upper-right corner. Raising the minimum by 20 with pivot 0.5 takes 20 off the size and
// shifts the pivot by 10. offsetMin() has already synced, so anchored_ is current.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  SetAnchoredPosition(anchored_ + offset * (Vector2(1) - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  SetAnchoredPosition(anchored_ + offset * pivot_);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  const Rect r = rect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.y + r.height, 0};
  out[2] = {r.x + r.width, r.y + r.height, 0};
  out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  SyncFromRoot();
  GetLocalCorners(out);
  const Matrix4& m = transform().localToWorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = Vector3(m * Vector4(out[i], 1));
}

// Solves the size formula of rect() for sizeDelta: 300 wide in a parent of 800 with anchors 0 to
// 0.5 needs -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const float parentSize = ParentRectValue().size()[i];
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Sync();
  anchorMin_[i] = end ? 1.0f : 0.0f;
  anchorMax_[i] = anchorMin_[i];
  sizeDelta_[i] = size;
  Vector2 pos = anchored_;
  // An inset counts inwards, so it is negative from the top or right. Right edge, inset 10, size
  // 100, pivot 0.5 gives -60, which puts the right side at -10.
  pos[i] = end ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  SetAnchoredPosition(pos);
}

}  // namespace engine::ui
