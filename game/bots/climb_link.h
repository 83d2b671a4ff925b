#pragma once
// On a link's object: the link is climbed, not jumped. ClimbPoint is the top of the climb; its
// yaw is the way the climber faces, and the climb starts in its frame.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace NPBot {

enum class ClimbLinkType : uint8_t { Normal = 0, Lader = 1 };

class ClimbLink : public engine::Component {
 public:
  ClimbLinkType ClimbType = ClimbLinkType::Normal;
  engine::Ref<engine::Transform> ClimbPoint;

  static void Reflect(engine::Reflector<ClimbLink>& r) {
    r.Field("ClimbType", &ClimbLink::ClimbType).Field("ClimbPoint", &ClimbLink::ClimbPoint);
  }
};

}  // namespace NPBot
