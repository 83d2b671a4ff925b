#pragma once
// Markers on level objects about the static flag: DisableStaticZ makes its object movable at
// run time; NavmeshBakeOnlyZ marks geometry that only shapes the navigation mesh.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_modifier.h"

class DisableStaticZ : public engine::Component {
 public:
  // Before any first frame: a navigation surface bakes on its own first frame.
  void Awake() override { gameObject().SetStatic(false); }
  static void Reflect(engine::Reflector<DisableStaticZ>&) {}
};

// A modifier with the defaults: the surface bakes its object's colliders even while inactive.
class NavmeshBakeOnlyZ : public engine::NavMeshModifier {
 public:
  static void Reflect(engine::Reflector<NavmeshBakeOnlyZ>&) {}
};
