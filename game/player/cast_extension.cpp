/*
 * Turns an offset and direction given in a transform's axes into a world-space physics query and
 * leaves the outcome in one record owned by the current engine. SphereCast converts its arguments
 * and passes them on to SphereCastAt, while RayCast converts and queries by itself.
 */
#include "game/player/cast_extension.h"

#include "engine/core/engine.h"
#include "engine/core/system.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace {
// Registered as an engine system, so the record belongs to the current engine instead of being a
// global.
struct SharedCastResult final : engine::System {
  CastResultData result;
};
}  // namespace

CastResultData& CastExtension::Shared() {
  return engine::Engine::Current().Get<SharedCastResult>().result;
}

// An offset of (0, 1, 0.5) gives position + 1 * up + 0.5 * forward, so the start point turns with
// the transform.
engine::Vector3 CastExtension::StartPoint(const engine::Transform& t,
                                          const engine::Vector3& offset) {
  return t.position() + offset.x * t.right() + offset.y * t.up() + offset.z * t.forward();
}

const CastResultData& CastExtension::SphereCastAt(const engine::Vector3& origin,
                                                  const engine::Vector3& direction, float radius,
                                                  float distance, int layer, bool ignoreTrigger) {
  CastResultData& r = Shared();
  using Q = engine::QueryTriggerInteraction;
  // Test IsHit before reading Hit: the record is reused and nothing here clears Hit before a cast.
  // With ignoreTrigger false the global physics setting decides about triggers.
  r.IsHit = engine::Physics::Get().SphereCast(
      origin, radius, direction, r.Hit, distance,
      {.layerMask = layer, .triggers = ignoreTrigger ? Q::Ignore : Q::UseGlobal});
  return r;
}

const CastResultData& CastExtension::SphereCast(const engine::Transform& t,
                                                const engine::Vector3& direction,
                                                const engine::Vector3& offset, float radius,
                                                float distance, int layer, bool ignoreTrigger) {
  return SphereCastAt(StartPoint(t, offset), t.TransformDirection(direction), radius, distance,
                      layer, ignoreTrigger);
}

const CastResultData& CastExtension::RayCast(const engine::Transform& t,
                                             const engine::Vector3& direction,
                                             const engine::Vector3& offset, float distance,
                                             int layer) {
  CastResultData& r = Shared();
  r.IsHit = engine::Physics::Get().Raycast(
      StartPoint(t, offset), t.TransformDirection(direction), r.Hit, distance,
      {.layerMask = layer, .triggers = engine::QueryTriggerInteraction::Ignore});
  return r;
}
