// Ray, sphere and capsule casts and overlap tests of Physics.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec;

namespace {

// Far enough for any level, near enough for Bullet's single precision.
constexpr float kMaxQueryDistance = 1e5f;

// A QueryFilter with the trigger switch settled.
struct Filter {
  // Tested against Layers::Bit of the layer of the collider's own object, so children under one
  // body can pass or fail separately.
  uint32_t mask;
  bool triggers;
  const Collider* ignoreCollider;
  const Transform* ignoreHierarchy;

  // The caller passes the answer of HitsTriggers, so UseGlobal is already resolved here. The
  // default layerMask of -1 converts to 0xFFFFFFFF, which has every layer bit set.
  Filter(const QueryFilter& f, bool hitsTriggers)
      : mask(static_cast<uint32_t>(f.layerMask)),
        triggers(hitsTriggers),
        ignoreCollider(f.ignoreCollider),
        ignoreHierarchy(f.ignoreHierarchy) {}

  // A null collider is refused first, because the tests after it dereference the pointer. The
  // hierarchy test comes last and runs only when an ignoreHierarchy was given.
  bool Accepts(const Collider* c) const {
    return c && (mask & Layers::Bit(c->gameObject().layer())) && (triggers || !c->isTrigger()) &&
           c != ignoreCollider && !(ignoreHierarchy && c->transform().IsChildOf(*ignoreHierarchy));
  }
  // Bodies are let through whole: their colliders are checked one by one in the results. What
  // is refused here never reaches the narrow phase.
  bool Accepts(const btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // One body can carry colliders of different layers, and its proxy alone can't tell which of
    // them would be hit.
    if (o->getUserIndex() == physics_detail::kBodyObject) return true;
    if (o->getUserIndex() != physics_detail::kColliderObject) return false;
    return Accepts(static_cast<const Collider*>(o->getUserPointer()));
  }
};

// Gathers what rayTest reports, in one of two modes. With a list, each accepted hit is appended
// and the ray keeps its full length; without one, each accepted hit shortens the ray, so the last
// one stored is the nearest. Hits carry fractions of the ray from 0 to 1, which the callers scale
// to distances.
struct RayCallback : btCollisionWorld::RayResultCallback {
  Filter filter;
  std::vector<RaycastHit>* all;  // every hit (distance holds the fraction), or only the closest
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};

  RayCallback(Filter f, std::vector<RaycastHit>* out) : filter(f), all(out) {
    // With this flag a ray passes through a mesh triangle it meets from behind.
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  // This replaces Bullet's own group and mask test, so the Filter alone decides what a query sees.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a body made of several shapes, the child index picks out the collider that was really
    // hit, which then has to pass the filter that its body skipped in needsCollision.
    Collider* c = physics_detail::ColliderOf(r.m_collisionObject,
                                             physics_detail::ChildIndexOf(r.m_localShapeInfo));
    // A ray that starts inside a collider does not hit it.
    if (!filter.Accepts(c) || r.m_hitFraction <= 0) return m_closestHitFraction;
    const btMatrix3x3& basis = r.m_collisionObject->getWorldTransform().getBasis();
    btVector3 n = normalInWorld ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
    // Bullet hands back a scaled mesh's normal as in the unscaled mesh: the inverse scale puts
    // the lean back (a sweep's normal is already right).
    if (r.m_collisionObject->getCollisionShape()->getShapeType() ==
        SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) {
      // Worked example: with scale (2, 1, 1), an unscaled normal of (0.707, 0.707, 0) is divided
      // to (0.354, 0.707, 0) and normalised to (0.447, 0.894, 0), the true slope of the stretched
      // face.
      const btVector3& scale = r.m_collisionObject->getCollisionShape()->getLocalScaling();
      // The basis is a pure rotation, so its transpose is its inverse and takes the world normal
      // back to the mesh's axes, where the scale applies.
      btVector3 local = basis.transpose() * n;
      local = btVector3(local.x() / scale.x(), local.y() / scale.y(), local.z() / scale.z());
      n = basis * local.normalized();
    }
    if (all) {
      RaycastHit hit;
      hit.normal = ToVec(n);
      hit.distance = r.m_hitFraction;
      hit.collider = c;
      all->push_back(hit);
      // Returning the unchanged fraction keeps Bullet from clipping the ray, so colliders behind
      // this one are still reported.
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = n;
    return r.m_hitFraction;
  }
};

// The counterpart of RayCallback for a moving convex shape, with the same two modes. It also keeps
// the contact point, which can't be worked out from the cast's start and distance because the
// shape touches with its surface, not its centre.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  Filter filter;
  std::vector<RaycastHit>* all;
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};

  SweepCallback(Filter f, std::vector<RaycastHit>* out) : filter(f), all(out) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    Collider* c = physics_detail::ColliderOf(r.m_hitCollisionObject,
                                             physics_detail::ChildIndexOf(r.m_localShapeInfo));
    // A shape that starts touching a collider does not hit it.
    if (!filter.Accepts(c) || r.m_hitFraction <= 0) return m_closestHitFraction;
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all) {
      RaycastHit hit;
      // Despite its name, Bullet gives this point in world space, so it needs no transform.
      hit.point = ToVec(r.m_hitPointLocal);
      hit.normal = ToVec(n);
      hit.distance = r.m_hitFraction;
      hit.collider = c;
      all->push_back(hit);
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    collider = c;
    normal = n;
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
};

// Counts the colliders the probe touches. With a list each is recorded once and count equals the
// list's size; without one, count only tells zero from non-zero, since several contacts with the
// same object may each raise it.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  Filter filter;
  const btCollisionObject* probe;
  std::vector<Collider*>* out;  // nullptr: stop at the first
  size_t count = 0;

  OverlapCallback(Filter f, const btCollisionObject* p, std::vector<Collider*>* o)
      : filter(f), probe(p), out(o) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Once a check without a list has found something, every remaining object is refused before
    // its costly narrow phase.
    return (out || count == 0) && filter.Accepts(proxy);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports near misses with a positive gap; zero or less means touching or
    // overlapping.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the probe as either side of the pair, so the other side is the one looked
    // up.
    Collider* c = physics_detail::ColliderOf(w0->getCollisionObject() == probe ? w1 : w0);
    if (!filter.Accepts(c)) return 0;
    if (out) {
      // A single collider can yield several contact points, and a body several colliders, so
      // repeats are dropped here.
      if (std::find(out->begin(), out->end(), c) != out->end()) return 0;
      out->push_back(c);
    }
    ++count;
    return 0;
  }
};

// Sorted by distance, one hit per collider (the nearest).
void SortAndDedupe(std::vector<RaycastHit>& hits) {
  // Sorting must come first: the loop below keeps the first hit it meets of each collider, which
  // is the nearest only in sorted order. Hits at equal distance come in no fixed order.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  size_t kept = 0;
  for (size_t i = 0; i < hits.size(); ++i) {
    bool seen = false;
    for (size_t k = 0; k < kept && !seen; ++k) seen = hits[k].collider == hits[i].collider;
    // Compacts in place; kept never passes i, so no unread hit is overwritten. Hits A at 2, B at 1
    // and A at 5 end as B at 1, A at 2.
    if (!seen) hits[kept++] = hits[i];
  }
  hits.resize(kept);
}

// The normalised direction and the clamped distance of a cast; false when there is none.
bool CastRange(const Vector3& direction, float maxDistance, Vector3& dir, float& distance) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is refused along with zero and negative values. On
  // false, dir and distance stay unset and callers must not read them.
  if (!(length > 1e-8f) || !(maxDistance > 0)) return false;
  dir = direction / length;
  // Direction (0, 0, 10) with an infinite maxDistance gives dir (0, 0, 1) and distance 1e5.
  distance = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

}  // namespace

// Finds the nearest hit. On false, hit is left as the caller passed it.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, const QueryFilter& filter) {
  Vector3 dir;
  float distance;
  if (!CastRange(direction, maxDistance, dir, distance)) return false;
  RayCallback callback(Filter(filter, HitsTriggers(filter.triggers)), nullptr);
  bullet_->world.rayTest(ToBt(origin), ToBt(origin + dir * distance), callback);
  if (!callback.collider) return false;
  // The fraction is relative to the clamped distance, not to maxDistance: 0.25 of a 40 unit ray is
  // 10 units.
  hit.distance = callback.m_closestHitFraction * distance;
  hit.point = origin + dir * hit.distance;
  hit.normal = ToVec(callback.normal);
  hit.collider = callback.collider;
  return true;
}

// The span views hits_, which the sphere and capsule variants also fill, so the next call of any
// of them overwrites it. Copy hits that must outlive that.
std::span<const RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, const QueryFilter& filter) {
  hits_.clear();
  Vector3 dir;
  float distance;
  if (!CastRange(direction, maxDistance, dir, distance)) return {};
  RayCallback callback(Filter(filter, HitsTriggers(filter.triggers)), &hits_);
  bullet_->world.rayTest(ToBt(origin), ToBt(origin + dir * distance), callback);
  // Fractions become distances and points before sorting; all hits share one positive factor, so
  // their order is unaffected.
  for (RaycastHit& h : hits_) {
    h.distance *= distance;
    h.point = origin + dir * h.distance;
  }
  SortAndDedupe(hits_);
  return hits_;
}

// Shared by the sphere and capsule casts. With closest set it fills that hit and returns 1, or
// returns 0 and leaves it alone; with nullptr it fills hits_ and returns how many remain after
// deduplication.
size_t Physics::Sweep(const btConvexShape& shape, const Quaternion& rotation, const Vector3& from,
                      const Vector3& direction, float maxDistance, const QueryFilter& filter,
                      RaycastHit* closest) {
  // Cleared before the range check, so a refused cast leaves an empty list and not the previous
  // query's hits.
  if (!closest) hits_.clear();
  Vector3 dir;
  float distance;
  if (!CastRange(direction, maxDistance, dir, distance)) return 0;
  SweepCallback callback(Filter(filter, HitsTriggers(filter.triggers)), closest ? nullptr : &hits_);
  // Both ends share one rotation, so the shape slides without turning.
  const btTransform start = ToBt(from, rotation), end = ToBt(from + dir * distance, rotation);
  bullet_->world.convexSweepTest(&shape, start, end, callback);
  if (!closest) {
    for (RaycastHit& h : hits_) h.distance *= distance;
    SortAndDedupe(hits_);
    return hits_.size();
  }
  if (!callback.collider) return 0;
  closest->distance = callback.m_closestHitFraction * distance;
  closest->point = ToVec(callback.point);
  closest->normal = ToVec(callback.normal);
  closest->collider = callback.collider;
  return 1;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, const QueryFilter& filter) {
  // The sphere is a shared scratch shape, so its radius is set again before each use. A negative
  // radius counts as 0, which sweeps a point.
  bullet_->sphere.setUnscaledRadius(std::max(radius, 0.0f));
  return Sweep(bullet_->sphere, Quaternion(1, 0, 0, 0), origin, direction, maxDistance, filter,
               &hit) > 0;
}

std::span<const RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   const QueryFilter& filter) {
  bullet_->sphere.setUnscaledRadius(std::max(radius, 0.0f));
  Sweep(bullet_->sphere, Quaternion(1, 0, 0, 0), origin, direction, maxDistance, filter, nullptr);
  return hits_;
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance,
                          const QueryFilter& filter) {
  const btTransform pose = physics_detail::CapsulePose(point1, point2);
  // The length is measured between the centres of the end caps, so points 1 apart with radius 0.5
  // make a capsule 2 tall.
  bullet_->capsule.emplace(std::max(radius, 1e-4f), glm::length(point2 - point1));
  return Sweep(*bullet_->capsule, physics_detail::ToQuat(pose.getRotation()),
               ToVec(pose.getOrigin()), direction, maxDistance, filter, &hit) > 0;
}

std::span<const RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2,
                                                    float radius, const Vector3& direction,
                                                    float maxDistance, const QueryFilter& filter) {
  const btTransform pose = physics_detail::CapsulePose(point1, point2);
  bullet_->capsule.emplace(std::max(radius, 1e-4f), glm::length(point2 - point1));
  // The count is dropped because hits_ already holds the result, empty when nothing was hit.
  Sweep(*bullet_->capsule, physics_detail::ToQuat(pose.getRotation()), ToVec(pose.getOrigin()),
        direction, maxDistance, filter, nullptr);
  return hits_;
}

// Places the shared probe object and asks Bullet for its contacts. The sphere case uses only a; b
// matters for capsules alone.
size_t Physics::Overlap(bool capsule, const Vector3& a, const Vector3& b, float radius,
                        const QueryFilter& filter, std::vector<Collider*>* out) {
  physics_detail::BulletWorld& w = *bullet_;
  if (out) out->clear();
  if (capsule) {
    w.capsule.emplace(std::max(radius, 1e-4f), glm::length(b - a));
    // The probe is pointed at its shape on every call, as the previous query may have left it on
    // the other kind.
    w.probe.setCollisionShape(&*w.capsule);
    w.probe.setWorldTransform(physics_detail::CapsulePose(a, b));
  } else {
    w.sphere.setUnscaledRadius(std::max(radius, 0.0f));
    w.probe.setCollisionShape(&w.sphere);
    w.probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(a)));
  }
  OverlapCallback callback(Filter(filter, HitsTriggers(filter.triggers)), &w.probe, out);
  w.world.contactTest(&w.probe, callback);
  return callback.count;
}

size_t Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                              const QueryFilter& filter) {
  return Overlap(false, center, center, radius, filter, &out);
}

size_t Physics::OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                               std::vector<Collider*>& out, const QueryFilter& filter) {
  return Overlap(true, point1, point2, radius, filter, &out);
}

// Passing no list lets the search end at the first object touched, which makes this cheaper than
// OverlapSphere when only a yes or no is needed.
bool Physics::CheckSphere(const Vector3& center, float radius, const QueryFilter& filter) {
  return Overlap(false, center, center, radius, filter, nullptr) > 0;
}

bool Physics::CheckCapsule(const Vector3& point1, const Vector3& point2, float radius,
                           const QueryFilter& filter) {
  return Overlap(true, point1, point2, radius, filter, nullptr) > 0;
}

}  // namespace engine
