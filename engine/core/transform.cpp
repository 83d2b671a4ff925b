/*
 * Keeps local position, rotation and scale as the source of truth and derives cached world values
 * from them. Setters write local values, converting world input into the parent's space first,
 * then call MarkDirty on the subtree. Getters call Recompute when dirty, which pulls fresh values
 * down through the parents. Changes to parent or sibling order also advance the world's
 * hierarchyVersion_.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse parenting a transform to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // World values are read before relinking, while they still come from the old parent.
  const Vector3 pos = position();
  const Quaternion rot = rotation();
  const Vector3 scale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      const Vector3 ps = parent_->lossyScale();
      localPosition_ = parent_->InverseTransformPoint(pos);
      localRotation_ = glm::inverse(parent_->rotation()) * rot;
      // World scale 6 under a parent scale of 3 gives local 2; a zero parent axis gives 0 instead
      // of a division by zero.
      localScale_ = Vector3(ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                            ps.z != 0 ? scale.z / ps.z : 0);
    } else {
      localPosition_ = pos;
      localRotation_ = rot;
      localScale_ = scale;
    }
  }
  // Needed even when the local values were left alone, since the new parent alone changes the
  // world values.
  MarkDirty();
  ++owner_.world().hierarchyVersion_;
  // Called last, so the owner sees the finished links and local values.
  owner_.OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// The index counts positions after this transform is taken out: in A, B, C, moving A to 1 gives B,
// A, C. Negative values clamp to the front, large ones to the end.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  std::erase(c, this);
  const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, c.size());
  c.insert(c.begin() + static_cast<std::ptrdiff_t>(at), this);
  ++owner_.world().hierarchyVersion_;
}

// Takes the first child matching each name and never backtracks: with two children named Arm,
// "Arm/Hand" searches only the first. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_.name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

// Keeps the rule that everything below a dirty transform is dirty too.
void Transform::MarkDirty() {
  ++version_;
  if (dirty_) {
    // Descendants are already dirty, but their versions must still move.
    for (Transform* c : children_) c->MarkDirty();
    return;
  }
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::Recompute() const {
  Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1.0f), localScale_);
  if (parent_) {
    // Must come before the next two lines: this call refreshes the parent's worldRotation_ and
    // worldScale_, which they read directly.
    world_ = parent_->localToWorldMatrix() * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    // Multiplied per axis without regard to rotation, so only world_ carries the skew of a rotated
    // child under an unevenly scaled parent.
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (dirty_) Recompute();
  return world_;
}

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }
Quaternion Transform::rotation() const {
  if (dirty_) Recompute();
  return worldRotation_;
}
Vector3 Transform::lossyScale() const {
  if (dirty_) Recompute();
  return worldScale_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
// Sets both through one local setter, so the subtree is marked and its versions bumped once rather
// than twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  if (parent_)
    SetLocalPositionAndRotation(parent_->InverseTransformPoint(p),
                                glm::inverse(parent_->rotation()) * q);
  else
    SetLocalPositionAndRotation(p, q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(p, 1));
}
// With w = 0 the translation drops out, while rotation and scale still apply.
Vector3 Transform::TransformVector(const Vector3& v) const {
  return Vector3(localToWorldMatrix() * Vector4(v, 0));
}

// A Self delta is rotated but not scaled: (0, 0, 1) moves one world unit even at scale 2.
void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = math::Euler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 dir = target - position();
  // Within about 1e-6 units of the target there is no usable direction to normalize, so the
  // rotation stays.
  if (glm::dot(dir, dir) < 1e-12f) return;
  // quatLookAt looks down -Z; our forward is +Z.
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace engine
