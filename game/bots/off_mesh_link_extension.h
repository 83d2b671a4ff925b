#pragma once
// On a link's object: extra height for the jump arc across that link.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace NPBot {

class OffMeshLinkExtension : public engine::Component {
 public:
  float BonusForce = 0;
  static void Reflect(engine::Reflector<OffMeshLinkExtension>& r) {
    r.Field("BonusForce", &OffMeshLinkExtension::BonusForce);
  }
};

}  // namespace NPBot
