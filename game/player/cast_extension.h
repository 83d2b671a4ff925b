#pragma once
// The player's probes. Every probe returns the same shared record (one an engine), so read it
// before the next.
#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class Transform;
}

struct CastResultData {
  engine::RaycastHit Hit;
  bool IsHit = false;
};

class CastExtension {
 public:
  // Start = position + offset in the transform's right/up/forward axes; `direction` is local.
  static engine::Vector3 StartPoint(const engine::Transform& t, const engine::Vector3& offset);
  static const CastResultData& SphereCast(const engine::Transform& t,
                                          const engine::Vector3& direction,
                                          const engine::Vector3& offset, float radius,
                                          float distance, int layer, bool ignoreTrigger);
  static const CastResultData& RayCast(const engine::Transform& t, const engine::Vector3& direction,
                                       const engine::Vector3& offset, float distance, int layer);
  // The same probes from a world point along a world direction.
  static const CastResultData& SphereCastAt(const engine::Vector3& origin,
                                            const engine::Vector3& direction, float radius,
                                            float distance, int layer, bool ignoreTrigger);

 private:
  static CastResultData& Shared();
};
