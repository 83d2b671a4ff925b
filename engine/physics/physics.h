#pragma once
// The physics world of an engine, on Bullet. Reach it with Physics::Get(). Each fixed step it
// moves every collider, body and controller whose transform changed to its transform, steps
// the simulation, writes dynamic bodies back to their transforms and reports trigger enter,
// stay and exit. Queries see the world as of the last step (and controllers where their last
// Move left them); SyncTransforms() brings it up to date in between.
//
//   RaycastHit hit;
//   if (Physics::Get().Raycast(origin, Vector3(0, -1, 0), hit, 2.0f, {.layerMask = ground})) ...
//
// Trigger pairs need a trigger on at least one side and, on at least one side, a rigid body, a
// character controller or a collider that code has moved: two colliders that never moved are
// not reported. Placing a collider in the frame it appeared (a spawn) is not moving it.
// Disabled colliders and inactive objects are never hit and touch nothing.
//
// The world owns every Bullet object: the collider, body and controller components are views
// that open a record here while enabled and hold its key.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/query_filter.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/trigger_tracker.h"

class btCollisionShape;
class btConvexShape;

namespace engine {

class CharacterController;
class Collider;
class Engine;
class Rigidbody;
struct ColliderShape;
struct PhysicsSettings;
enum class CollisionFlags : uint8_t;
enum class ForceMode;

namespace physics_detail {
struct BodyRecord;
struct BulletWorld;
struct ColliderRecord;
}  // namespace physics_detail

// What one CharacterController::Move did.
struct ControllerMove {
  CollisionFlags flags;
  Vector3 moved;
};

class Physics : public System {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(Engine& engine);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The current engine's physics, created on first use.
  static Physics& Get();

  // After every other system's fixed step (fixed-time tweens move platforms first).
  int order() const override { return 1000; }
  void FixedStep(double dt) override;

  const Vector3& gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  // For queries that pass QueryTriggerInteraction::UseGlobal.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
  // The layer collision matrix (symmetric; everything collides at first). It rules contacts,
  // controller moves and trigger pairs; queries use their own masks.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool LayersCollide(int a, int b) const;
  // Gravity and the ignored layer pairs of a settings asset; the matrix starts from all-collide.
  void Apply(const PhysicsSettings& settings);

  // Queries. `direction` need not be normalised; hits that start inside a collider are not
  // reported. The *All forms return hits sorted by distance, one per collider, in a buffer
  // reused by the next *All call.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
               float maxDistance = kInfinity, const QueryFilter& filter = {});
  std::span<const RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                         float maxDistance = kInfinity,
                                         const QueryFilter& filter = {});
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                  float maxDistance = kInfinity, const QueryFilter& filter = {});
  std::span<const RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                            const Vector3& direction, float maxDistance = kInfinity,
                                            const QueryFilter& filter = {});
  // A capsule between the centres of its two end spheres.
  bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                   const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                   const QueryFilter& filter = {});
  std::span<const RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2,
                                             float radius, const Vector3& direction,
                                             float maxDistance = kInfinity,
                                             const QueryFilter& filter = {});
  // Fills `out` (cleared first) with every collider the shape touches; returns how many.
  size_t OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                       const QueryFilter& filter = {});
  size_t OverlapCapsule(const Vector3& point1, const Vector3& point2, float radius,
                        std::vector<Collider*>& out, const QueryFilter& filter = {});
  bool CheckSphere(const Vector3& center, float radius, const QueryFilter& filter = {});
  bool CheckCapsule(const Vector3& point1, const Vector3& point2, float radius,
                    const QueryFilter& filter = {});

  // Moves whatever changed to its transform now, as the step would.
  void SyncTransforms();

  // Figures for tests and statistics.
  size_t colliderCount() const;
  size_t bodyCount() const;
  size_t triggerPairCount() const { return triggers_.pairCount(); }

  // --- The views' side -------------------------------------------------------------------
  // A collider or body opens its record when it is enabled and closes it when it is disabled.
  // `key` is the component's own field: it is written before anything can look the record up,
  // and cleared when the record closes.
  void AddCollider(Collider& c, HandleId& key);
  void RemoveCollider(HandleId& key);
  void RebuildCollider(HandleId key);  // a field that shapes it changed
  void PlaceCollider(HandleId key);    // its centre changed
  Rigidbody* AttachedBody(HandleId collider) const;
  // Empty when it has no shape in the world.
  std::optional<Bounds> ColliderBounds(HandleId key) const;
  // Ends every trigger pair of `c` now, with an exit to both sides.
  void EndPairsOf(const Collider& c) { triggers_.EndPairsOf(c); }
  // Empty when the motion is below the controller's minimum move distance.
  std::optional<ControllerMove> MoveController(CharacterController& cc, const Vector3& motion);

  void AddBody(Rigidbody& b, HandleId& key);
  void RemoveBody(HandleId& key);
  // The body's fields changed; `reshape` when its compound and kind must be built again.
  void RebuildBody(HandleId key, bool reshape);
  Vector3 BodyVelocity(HandleId key, bool angular) const;
  void SetBodyVelocity(HandleId key, const Vector3& v, bool angular);
  std::pair<Vector3, Quaternion> BodyPose(HandleId key) const;
  void PushBody(HandleId key, const Vector3& amount, ForceMode mode, bool torque);
  // Either may be null; reached at the next sync.
  void MoveBody(HandleId key, const Vector3* position, const Quaternion* rotation);
  void SetBodySleeping(HandleId key, bool sleep);
  bool BodySleeping(HandleId key) const;

 private:
  using ColliderRecord = physics_detail::ColliderRecord;
  using BodyRecord = physics_detail::BodyRecord;

  bool HitsTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  }

  // A record's Bullet objects: built from its collider as it stands, and torn down.
  std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s);
  void Attach(ColliderRecord& r);
  void Detach(ColliderRecord& r);
  // Detach, then attach again afresh while the collider is enabled.
  void Reattach(ColliderRecord& r);
  void Reshape(ColliderRecord& r);
  void Place(ColliderRecord& r);
  void MarkMoved(ColliderRecord& r);
  void AddMover(ColliderRecord& r);
  void RemoveMover(ColliderRecord& r);
  // The key of the enabled body `c` belongs to, if any.
  HandleId FindBody(const Collider& c) const;
  void Rebuild(BodyRecord& b);
  void ApplyMassAndFlags(BodyRecord& b);
  // Removes and re-adds every dynamic body, so the broadphase filters its pairs afresh.
  void RefilterBodies();

  void WriteBackBodies();
  void FindTriggerPairs();
  size_t Sweep(const btConvexShape& shape, const Quaternion& rotation, const Vector3& from,
               const Vector3& direction, float maxDistance, const QueryFilter& filter,
               RaycastHit* closest);
  size_t Overlap(bool capsule, const Vector3& a, const Vector3& b, float radius,
                 const QueryFilter& filter, std::vector<Collider*>* out);

  Engine& engine_;
  std::unique_ptr<physics_detail::BulletWorld> bullet_;  // with the records
  Vector3 gravity_{0, -9.81f, 0};
  bool queriesHitTriggers_ = true;
  std::array<uint32_t, 32> collides_;  // bit b of collides_[a]: layers a and b collide

  size_t addedSinceOptimize_ = 0;  // objects added to the broadphase since its last rebuild
  std::vector<HandleId> movers_;   // own objects tested for trigger pairs each step
  std::vector<std::pair<HandleId, bool>> reattach_;  // scratch for SyncTransforms
  std::vector<RaycastHit> hits_;                     // the *All result buffer
  TriggerTracker triggers_;
};

}  // namespace engine
