// CharacterController::Move: collide-and-slide of a controller's record.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace engine {

using physics_detail::ColliderRecord;
using physics_detail::ToBt;
using physics_detail::ToVec;

namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
// Sweeps stop this far short of what they hit, so that the next sweep starts clear of it.
constexpr float kContactOffset = 0.01f;
// Overlaps shallower than this are contact, not penetration.
constexpr float kPenetrationSlop = 0.002f;
constexpr float kTiny = 1e-5f;
// Hits whose normal is this close to square with the motion (or turned away) do not block it.
constexpr float kGrazing = 1e-3f;
const Vector3 kUp(0, 1, 0);

Vector3 Horizontal(const Vector3& v) { return {v.x, 0, v.z}; }

// One Move: sweeps of the capsule grown by the skin width against what the controller collides
// with.
struct Motor {
  struct Hit {
    bool hit = false;
    float distance = 0;
    Vector3 normal{0, 0, 0};
    Vector3 point{0, 0, 0};
  };

  const CharacterController& cc;
  const Physics& physics;
  physics_detail::BulletWorld& bullet;
  btCapsuleShape& shape;
  float cosSlopeLimit;

  // Whether the controller collides with `c`.
  bool Blocks(const Collider* c) const {
    if (!c || c == &cc || c->isTrigger()) return false;
    if (c->isController() && !static_cast<const CharacterController*>(c)->detectCollisions())
      return false;
    if (c->transform().IsChildOf(cc.transform())) return false;  // its own parts
    return physics.LayersCollide(cc.gameObject().layer(), c->gameObject().layer());
  }
  bool Blocks(const btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == physics_detail::kBodyObject) return true;  // per child, later
    if (o->getUserIndex() != physics_detail::kColliderObject) return false;
    return Blocks(static_cast<const Collider*>(o->getUserPointer()));
  }

  bool Walkable(const Vector3& n) const { return n.y >= cosSlopeLimit - 1e-4f; }

  struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const Motor& motor;
    btVector3 dir;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    bool hit = false;
    SweepCallback(const Motor& m, const btVector3& d) : motor(m), dir(d) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
      const Collider* c = physics_detail::ColliderOf(
          r.m_hitCollisionObject, physics_detail::ChildIndexOf(r.m_localShapeInfo));
      if (!motor.Blocks(c)) return m_closestHitFraction;
      const btVector3 n =
          normalInWorld
              ? r.m_hitNormalLocal
              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // A surface it moves along or away from cannot stop it. Within a contact offset of one,
      // far from the origin, the cast reports it at distance 0 anyway, and every move along a
      // wall or floor it crept up to would be cancelled.
      if (n.dot(dir) > -kGrazing) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      normal = n;
      point = r.m_hitPointLocal;
      hit = true;
      return r.m_hitFraction;
    }
  };

  // Half the size of the swept capsule's box.
  btVector3 HalfExtents() const {
    const btScalar r = shape.getRadius();
    return btVector3(r, shape.getHalfHeight() + r, r);
  }

  struct Collector : btBroadphaseAabbCallback {
    const Motor& motor;
    std::vector<btCollisionObject*>& out;
    Collector(const Motor& m, std::vector<btCollisionObject*>& o) : motor(m), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
      if (motor.Blocks(proxy))
        out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  };

  // What this Move may touch: one broadphase query, then every sweep tests only these.
  void Gather(const Vector3& from, const Vector3& motion, float reach) const {
    const btVector3 half = HalfExtents() + btVector3(reach, reach, reach);
    const btVector3 lo = ToBt(from + glm::min(motion, Vector3(0))) - half;
    const btVector3 hi = ToBt(from + glm::max(motion, Vector3(0))) + half;
    bullet.candidates.clear();
    Collector collector(*this, bullet.candidates);
    bullet.broadphase.aabbTest(lo, hi, collector);
  }

  Hit Sweep(const Vector3& from, const Vector3& motion) const {
    const float length = glm::length(motion);
    if (length < kTiny) return {};
    SweepCallback callback(*this, ToBt(motion / length));
    const btTransform a(btQuaternion::getIdentity(), ToBt(from));
    const btTransform b(btQuaternion::getIdentity(), ToBt(from + motion));
    const btVector3 half = HalfExtents() + btVector3(0.01f, 0.01f, 0.01f);
    const btVector3 lo = ToBt(glm::min(from, from + motion)) - half;
    const btVector3 hi = ToBt(glm::max(from, from + motion)) + half;
    for (btCollisionObject* o : bullet.candidates) {
      const btBroadphaseProxy* p = o->getBroadphaseHandle();
      if (!physics_detail::AabbsOverlap(lo, hi, p->m_aabbMin, p->m_aabbMax)) continue;
      btCollisionWorld::objectQuerySingle(&shape, a, b, o, o->getCollisionShape(),
                                          o->getWorldTransform(), callback, 0);
    }
    if (!callback.hit) return {};
    return {true, callback.m_closestHitFraction * length, glm::normalize(ToVec(callback.normal)),
            ToVec(callback.point)};
  }

  // How far to go along `dir` towards a hit, stopping the contact offset short of it.
  static float Advance(const Hit& h, const Vector3& dir, float length) {
    const float into = std::max(-glm::dot(dir, h.normal), 0.2f);
    return std::clamp(h.distance - kContactOffset / into, 0.0f, length);
  }

  struct RecoverCallback : btCollisionWorld::ContactResultCallback {
    const Motor& motor;
    const btCollisionObject* probe;
    float depth = 0;  // deepest penetration so far (negative distance)
    Vector3 push{0, 0, 0};
    RecoverCallback(const Motor& m, const btCollisionObject* p) : motor(m), probe(p) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      const float d = cp.getDistance();
      if (d >= depth) return 0;
      const bool selfFirst = w0->getCollisionObject() == probe;
      if (!motor.Blocks(physics_detail::ColliderOf(selfFirst ? w1 : w0))) return 0;
      // The normal on B points from B towards A.
      const Vector3 n = ToVec(cp.m_normalWorldOnB);
      depth = d;
      push = selfFirst ? n : -n;
      return 0;
    }
  };

  // Pushes the capsule at `pos` out of whatever it overlaps.
  Vector3 Recover(Vector3 pos) const {
    btCollisionObject& probe = bullet.probe;
    btCollisionObject& part = bullet.probe2;
    probe.setCollisionShape(&shape);
    for (int i = 0; i < kMaxRecoveries; ++i) {
      const btTransform pose(btQuaternion::getIdentity(), ToBt(pos));
      probe.setWorldTransform(pose);
      btVector3 lo, hi;
      shape.getAabb(pose, lo, hi);
      RecoverCallback callback(*this, &probe);
      callback.depth = -kPenetrationSlop;
      for (btCollisionObject* o : bullet.candidates) {
        const btBroadphaseProxy* p = o->getBroadphaseHandle();
        if (!physics_detail::AabbsOverlap(lo, hi, p->m_aabbMin, p->m_aabbMax)) continue;
        if (o->getUserIndex() != physics_detail::kBodyObject) {
          bullet.world.contactPairTest(&probe, o, callback);
          continue;
        }
        // A body's compound, one child at a time (no compound algorithm to allocate).
        auto* compound = static_cast<btCompoundShape*>(o->getCollisionShape());
        for (int c = 0; c < compound->getNumChildShapes(); ++c) {
          auto* child = static_cast<Collider*>(compound->getChildShape(c)->getUserPointer());
          if (!Blocks(child)) continue;
          part.setCollisionShape(compound->getChildShape(c));
          part.setWorldTransform(o->getWorldTransform() * compound->getChildTransform(c));
          part.setUserIndex(physics_detail::kColliderObject);
          part.setUserPointer(child);
          bullet.world.contactPairTest(&probe, &part, callback);
        }
      }
      if (callback.depth >= -kPenetrationSlop) break;
      pos += callback.push * (-callback.depth + kContactOffset * 0.5f);
    }
    return pos;
  }

  struct Slide {
    Vector3 pos;
    CollisionFlags flags = CollisionFlags::None;
    bool blocked = false;  // a wall took some of the motion
    float wallFoot = 0;    // height of the first wall's contact, for the step test
  };

  // Collide-and-slide along the ground. With `walk`, slopes it may walk on lift it (its
  // horizontal motion kept); anything else is a wall that only deflects it sideways.
  Slide SlideAlong(Vector3 pos, const Vector3& motion, bool walk) const {
    Slide s{pos};
    Vector3 remaining = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
      const float length = glm::length(remaining);
      if (length < kTiny) break;
      const Vector3 dir = remaining / length;
      const Hit h = Sweep(s.pos, remaining);
      if (!h.hit) {
        s.pos += remaining;
        break;
      }
      const float advance = Advance(h, dir, length);
      s.pos += dir * advance;
      Vector3 rest = dir * (length - advance);
      if (walk && Walkable(h.normal)) {
        s.flags = s.flags | CollisionFlags::Below;
        const Vector3 flat = Horizontal(rest);
        rest = flat + kUp * (-glm::dot(h.normal, flat) / h.normal.y);
      } else {
        s.flags = s.flags | (h.normal.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides);
        if (!s.blocked) s.wallFoot = h.point.y;
        s.blocked = true;
        Vector3 wall = Horizontal(h.normal);
        const float wallLength = glm::length(wall);
        if (wallLength < 1e-4f) break;
        wall /= wallLength;
        rest -= glm::dot(rest, wall) * wall;
      }
      // Never turn back against the asked motion (corners would make it jitter).
      if (glm::dot(rest, motion) <= 0) break;
      remaining = rest;
    }
    return s;
  }

  struct Fall {
    Vector3 pos;
    CollisionFlags flags = CollisionFlags::None;
    bool landed = false;  // stopped on ground it may stand on
    bool touched = false;
  };

  // Down by `distance`, sliding down slopes too steep to stand on.
  Fall Descend(Vector3 pos, float distance) const {
    Fall f{pos};
    Vector3 remaining = -kUp * distance;
    for (int i = 0; i < kMaxSlides; ++i) {
      const float length = glm::length(remaining);
      if (length < kTiny) break;
      const Vector3 dir = remaining / length;
      // A contact offset further than it goes: a sink shorter than the offset (a swimmer's)
      // would otherwise creep into touch with the floor, and a sweep along it from there hits it.
      const Hit h = Sweep(f.pos, dir * (length + kContactOffset));
      if (!h.hit) {
        f.pos += remaining;
        break;
      }
      f.touched = true;
      const float advance = Advance(h, dir, length);
      f.pos += dir * advance;
      if (Walkable(h.normal)) {
        f.flags = f.flags | CollisionFlags::Below;
        f.landed = true;
        break;
      }
      f.flags = f.flags | CollisionFlags::Sides;
      Vector3 rest = dir * (length - advance);
      rest -= glm::dot(rest, h.normal) * h.normal;
      if (rest.y > 0) rest.y = 0;
      remaining = rest;
    }
    return f;
  }
};

}  // namespace

std::optional<ControllerMove> Physics::MoveController(CharacterController& cc,
                                                      const Vector3& motion) {
  ColliderRecord* found = bullet_->colliders.Find(cc.physicsKey());
  if (!found || !found->object) return ControllerMove{CollisionFlags::None, Vector3(0)};
  ColliderRecord& rec = *found;
  Transform& t = cc.transform();
  // Moved by code since the last sync: start from where it is now.
  if (t.version() != rec.syncedVersion) {
    Place(rec);
    rec.syncedVersion = t.version();
  }
  if (glm::length(motion) < cc.minMoveDistance()) return std::nullopt;

  // The capsule at the object's scale, grown by the skin width.
  const Vector3 scale = glm::abs(t.lossyScale());
  const float r = std::max(cc.radius() * std::max(scale.x, scale.z), 1e-3f);
  const float grown = r + cc.skinWidth();
  const float segment = std::max(cc.height() * scale.y - 2 * r, 0.0f);
  if (!rec.ghost || rec.ghost->getRadius() != grown || rec.ghost->getHalfHeight() * 2 != segment)
    rec.ghost = std::make_unique<btCapsuleShape>(grown, segment);
  const Motor motor{cc, *this, *bullet_, *rec.ghost, std::cos(cc.slopeLimit() * math::kDeg2Rad)};
  const float stepOffset = cc.stepOffset();

  const Vector3 start = ToVec(rec.object->getWorldTransform().getOrigin());
  const bool wasGrounded = cc.isGrounded();
  // Everything within reach of this move, with room for the step passes and the push-out.
  constexpr float kReach = 0.1f;
  motor.Gather(start, motion, stepOffset + kReach);
  Vector3 pos = motor.Recover(start);
  if (glm::length(pos - start) > kReach) motor.Gather(pos, motion, stepOffset + kReach);
  CollisionFlags flags = CollisionFlags::None;
  const float vertical = motion.y;
  const Vector3 horizontal = Horizontal(motion);

  // Up (a jump), stopping at a ceiling.
  if (vertical > 0) {
    const Motor::Hit h = motor.Sweep(pos, kUp * vertical);
    pos += kUp * (h.hit ? Motor::Advance(h, kUp, vertical) : vertical);
    if (h.hit) flags = flags | CollisionFlags::Above;
  }

  // Sideways; when a wall stops it, try again lifted by the step offset.
  if (glm::length(horizontal) > kTiny) {
    Motor::Slide walk = motor.SlideAlong(pos, horizontal, true);
    // Worth a try only when what stopped it touches it below the step offset.
    const float feet = pos.y - segment / 2 - r;
    if (walk.blocked && stepOffset > 0 && wasGrounded &&
        walk.wallFoot <= feet + stepOffset + kContactOffset) {
      const Motor::Hit up = motor.Sweep(pos, kUp * stepOffset);
      const float lift = up.hit ? Motor::Advance(up, kUp, stepOffset) : stepOffset;
      Motor::Slide stepped = motor.SlideAlong(pos + kUp * lift, horizontal, false);
      const Motor::Fall down = motor.Descend(stepped.pos, lift);
      // Valid on ground it may stand on, or over a gap; not on a steep slope.
      const bool valid = down.landed || !down.touched;
      if (valid && glm::length(Horizontal(down.pos - pos)) >
                       glm::length(Horizontal(walk.pos - pos)) + 1e-4f) {
        walk.pos = down.pos;
        walk.flags = stepped.flags | down.flags;
      }
    }
    pos = walk.pos;
    flags = flags | walk.flags;
  }

  // Down (gravity); a controller that stood on ground follows it down steps and slopes.
  const float fall = vertical < 0 ? -vertical : 0;
  if (fall > 0) {
    const Motor::Fall down = motor.Descend(pos, fall);
    pos = down.pos;
    flags = flags | down.flags;
    if (!down.touched && wasGrounded && stepOffset > 0) {
      const Motor::Hit snap = motor.Sweep(pos, -kUp * stepOffset);
      if (snap.hit && motor.Walkable(snap.normal)) {
        pos -= kUp * Motor::Advance(snap, -kUp, stepOffset);
        flags = flags | CollisionFlags::Below;
      }
    }
  }

  const Vector3 moved = pos - start;
  t.SetPosition(t.position() + moved);
  rec.syncedVersion = t.version();
  Place(rec);
  return ControllerMove{flags, moved};
}

}  // namespace engine
