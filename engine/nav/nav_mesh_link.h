#pragma once
// An off-mesh link between two points in its object's space (a gap to jump, a wall to climb).
// An agent standing on it reads the link's object as the owner. Its ends are read when it is
// enabled: after moving it, disable and enable it (or call Refresh).
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/nav/nav_types.h"

namespace engine {

class NavMeshLink : public Component {
 public:
  Vector3 startPoint{0, 0, -1};
  Vector3 endPoint{0, 0, 1};
  // Across the link; its ends join the mesh within half of it (at least an agent's radius).
  float width = 0;
  bool bidirectional = true;
  int area = NavAreas::kJump;  // the path cost of crossing is this area's

  Vector3 worldStart() const { return transform().TransformPoint(startPoint); }
  Vector3 worldEnd() const { return transform().TransformPoint(endPoint); }
  void Refresh();
  HandleId navKey() const { return key_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<NavMeshLink>& r) {
    r.Field("startPoint", &NavMeshLink::startPoint)
        .Field("endPoint", &NavMeshLink::endPoint)
        .Field("width", &NavMeshLink::width)
        .Field("bidirectional", &NavMeshLink::bidirectional)
        .Field("area", &NavMeshLink::area);
  }

 private:
  HandleId key_;
};

}  // namespace engine
