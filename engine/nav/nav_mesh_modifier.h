#pragma once
// Marks an object and its children for the bake: their colliders are baked even when they are
// not static, and even while inactive or disabled (a shape that only guides the mesh), with an
// area of their own or left out altogether. Game markers for bake-only objects derive from it.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace engine {

class NavMeshModifier : public Component {
 public:
  bool ignoreFromBuild = false;
  bool overrideArea = false;
  int area = 0;

  static void Reflect(Reflector<NavMeshModifier>& r) {
    r.Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild)
        .Field("overrideArea", &NavMeshModifier::overrideArea)
        .Field("area", &NavMeshModifier::area);
  }
};

}  // namespace engine
