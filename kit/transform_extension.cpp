/*
 * Searches a transform's descendants, sets single components of its vectors, filters lists by
 * distance and turns characters toward a point. The Find functions hand a predicate to FindAll or
 * FindFirst, which both run the recursive Collect, so a change there alters each search. The range
 * and look functions work on world positions. Returned pointers still belong to the scene, and
 * pointers passed in lists are dereferenced without a null check.
 */
#include "kit/transform_extension.h"

#include <algorithm>
#include <cmath>

#include "kit/navmesh_extension.h"

namespace KeltoExtension::TransformExtension {

namespace {

// Visits a child before that child's own children, so matches come out with a parent ahead of its
// descendants. The root is neither tested nor checked for being active.
template <class Pred>
void Collect(const Transform& t, bool includeInactive, Pred& pred, std::vector<Transform*>& out,
             bool firstOnly) {
  for (Transform* c : t.children()) {
    // With firstOnly, a filled out ends each level of the recursion. If A matches and B is its
    // next sibling, the call into A's children returns at their first entry and the loop stops
    // before testing B.
    if (firstOnly && !out.empty()) return;
    // Skipping here leaves out the whole subtree: an active object beneath an inactive child is
    // not visited either.
    if (!includeInactive && !c->gameObject().activeSelf()) continue;
    if (pred(*c)) out.push_back(c);
    Collect(*c, includeInactive, pred, out, firstOnly);
  }
}

template <class Pred>
std::vector<Transform*> FindAll(const Transform& root, bool includeInactive, Pred pred) {
  std::vector<Transform*> out;
  Collect(root, includeInactive, pred, out, false);
  return out;
}

template <class Pred>
Transform* FindFirst(const Transform& root, bool includeInactive, Pred pred) {
  std::vector<Transform*> out;
  Collect(root, includeInactive, pred, out, true);
  return out.empty() ? nullptr : out.front();
}

// The predicate keeps a view, not a copy, of the name. That is enough while the search runs inside
// the caller's call, but the predicate must not be stored for later.
auto Named(std::string_view name) {
  return [name](const Transform& t) { return t.gameObject().name() == name; };
}
auto NamedAny(std::span<const std::string> names) {
  return [names](const Transform& t) {
    return std::find(names.begin(), names.end(), t.gameObject().name()) != names.end();
  };
}
// An empty part is found at position 0 of any name, so it matches each object visited.
auto NameContains(std::string_view part) {
  return
      [part](const Transform& t) { return t.gameObject().name().find(part) != std::string::npos; };
}
auto Tagged(std::string_view tag) {
  return [tag](const Transform& t) { return t.gameObject().CompareTag(tag); };
}

// v is a copy, so the caller's vector is untouched: With<1>((1, 2, 3), 9) gives (1, 9, 3).
template <int Axis>
Vector3 With(Vector3 v, float value) {
  v[Axis] = value;
  return v;
}

}  // namespace

void SetPositionX(Transform& t, float v) { t.SetPosition(With<0>(t.position(), v)); }
void SetPositionY(Transform& t, float v) { t.SetPosition(With<1>(t.position(), v)); }
void SetPositionZ(Transform& t, float v) { t.SetPosition(With<2>(t.position(), v)); }
void SetLocalPositionX(Transform& t, float v) { t.SetLocalPosition(With<0>(t.localPosition(), v)); }
void SetLocalPositionY(Transform& t, float v) { t.SetLocalPosition(With<1>(t.localPosition(), v)); }
void SetLocalPositionZ(Transform& t, float v) { t.SetLocalPosition(With<2>(t.localPosition(), v)); }
void SetLocalScaleX(Transform& t, float v) { t.SetLocalScale(With<0>(t.localScale(), v)); }
void SetLocalScaleY(Transform& t, float v) { t.SetLocalScale(With<1>(t.localScale(), v)); }
void SetLocalScaleZ(Transform& t, float v) { t.SetLocalScale(With<2>(t.localScale(), v)); }
void SetEulerAngleX(Transform& t, float v) { t.SetEulerAngles(With<0>(t.eulerAngles(), v)); }
void SetEulerAngleY(Transform& t, float v) { t.SetEulerAngles(With<1>(t.eulerAngles(), v)); }
void SetEulerAngleZ(Transform& t, float v) { t.SetEulerAngles(With<2>(t.eulerAngles(), v)); }
void SetLocalEulerAngleX(Transform& t, float v) {
  t.SetLocalEulerAngles(With<0>(t.localEulerAngles(), v));
}
void SetLocalEulerAngleY(Transform& t, float v) {
  t.SetLocalEulerAngles(With<1>(t.localEulerAngles(), v));
}
void SetLocalEulerAngleZ(Transform& t, float v) {
  t.SetLocalEulerAngles(With<2>(t.localEulerAngles(), v));
}

Transform* FindObjectByName(const Transform& root, std::string_view name, bool includeInactive) {
  return FindFirst(root, includeInactive, Named(name));
}
Transform* FindObjectByName(const Transform& root, std::span<const std::string> names,
                            bool includeInactive) {
  return FindFirst(root, includeInactive, NamedAny(names));
}
std::vector<Transform*> FindObjectsByName(const Transform& root, std::string_view name,
                                          bool includeInactive) {
  return FindAll(root, includeInactive, Named(name));
}
std::vector<Transform*> FindObjectsByName(const Transform& root, std::span<const std::string> names,
                                          bool includeInactive) {
  return FindAll(root, includeInactive, NamedAny(names));
}
Transform* FindObjectByNameContain(const Transform& root, std::string_view part,
                                   bool includeInactive) {
  return FindFirst(root, includeInactive, NameContains(part));
}
std::vector<Transform*> FindObjectsByNameContain(const Transform& root, std::string_view part,
                                                 bool includeInactive) {
  return FindAll(root, includeInactive, NameContains(part));
}
GameObject* FindObjectWithTag(const Transform& root, std::string_view tag) {
  // Passing true makes tag searches include inactive objects; callers have no switch for it.
  Transform* t = FindFirst(root, true, Tagged(tag));
  return t ? &t->gameObject() : nullptr;
}
std::vector<GameObject*> FindObjectsWithTag(const Transform& root, std::string_view tag) {
  std::vector<GameObject*> out;
  for (Transform* t : FindAll(root, true, Tagged(tag))) out.push_back(&t->gameObject());
  return out;
}
std::vector<Transform*> FindTransformsWithTag(const Transform& root, std::string_view tag) {
  return FindAll(root, true, Tagged(tag));
}

std::vector<Transform*> ChildsList(const Transform& t) { return t.children(); }

std::queue<Transform*> ChildsQueue(const Transform& t) {
  std::queue<Transform*> q;
  for (Transform* c : t.children()) q.push(c);
  return q;
}

std::vector<Transform*> ActiveChilds(const Transform& t) {
  std::vector<Transform*> out;
  for (Transform* c : t.children())
    if (c->gameObject().activeSelf()) out.push_back(c);
  return out;
}

std::vector<Vector3> ToVectors(std::span<Transform* const> transforms) {
  std::vector<Vector3> out;
  out.reserve(transforms.size());
  for (Transform* t : transforms) out.push_back(t->position());
  return out;
}

std::vector<Transform*> ToTransforms(std::span<GameObject* const> objects) {
  std::vector<Transform*> out;
  out.reserve(objects.size());
  for (GameObject* o : objects) out.push_back(&o->transform());
  return out;
}

// The boundary counts as inside, as it does in InRange. OutRange uses the strict opposite, so an
// item at distance 5 with range 5 is in InRange's result and not in OutRange's.
bool IsInRange(const Transform& a, const Transform& b, float range) {
  return glm::distance(a.position(), b.position()) <= range;
}

std::vector<Transform*> InRange(std::span<Transform* const> list, const Vector3& center,
                                float range) {
  std::vector<Transform*> out;
  for (Transform* t : list)
    if (glm::distance(t->position(), center) <= range) out.push_back(t);
  return out;
}

std::vector<Transform*> OutRange(std::span<Transform* const> list, const Vector3& center,
                                 float range) {
  std::vector<Transform*> out;
  for (Transform* t : list)
    if (glm::distance(t->position(), center) > range) out.push_back(t);
  return out;
}

Transform* Nearest(std::span<Transform* const> list, const Vector3& point) {
  Transform* best = nullptr;
  float bestD = 0;
  for (Transform* t : list) {
    const float d = glm::distance(t->position(), point);
    // The first item is taken through !best, since bestD means nothing until then. The strict
    // comparison keeps the earlier of equals: distances 4, 2, 2 give the second item.
    if (!best || d < bestD) {
      best = t;
      bestD = d;
    }
  }
  return best;
}

Transform* Furthest(std::span<Transform* const> list, const Vector3& point) {
  Transform* best = nullptr;
  float bestD = 0;
  for (Transform* t : list) {
    const float d = glm::distance(t->position(), point);
    // Without !best, a list whose items all sit exactly on the point would give null, as a
    // distance of 0 is not above the starting 0. Ties keep the earlier item.
    if (!best || d > bestD) {
      best = t;
      bestD = d;
    }
  }
  return best;
}

engine::Quaternion GetCharacterLookRotation(const Vector3& from, const Vector3& point) {
  const Vector3 d = point - from;
  // Height is ignored. With no horizontal offset there is no direction to face, and the result is
  // the identity rotation.
  if (d.x == 0 && d.z == 0) return engine::Quaternion(1, 0, 0, 0);
  // Yaw that turns +Z (forward) toward the point.
  return engine::math::Euler(Vector3(0, std::atan2(d.x, d.z) * engine::math::kRad2Deg, 0));
}

void CharacterLook(Transform& t, const Vector3& point) {
  const Vector3 d = point - t.position();
  // Tested here as well, because the identity returned for this case would snap the character to
  // face +Z instead of leaving its rotation alone.
  if (d.x == 0 && d.z == 0) return;
  t.SetRotation(GetCharacterLookRotation(t.position(), point));
}

float TotalNavmeshPathMagnitude(const Transform& t, const Vector3& destination,
                                float sampleDistance) {
  return NavmeshExtension::TotalNavmeshPathMagnitude(t.position(), destination, sampleDistance);
}

}  // namespace KeltoExtension::TransformExtension
