#pragma once
// Markers on level objects about the static flag: DisableStaticZ makes its object movable at
// run time; NavmeshBakeOnlyZ marks geometry that only shapes the navigation mesh.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class DisableStaticZ : public engine::Component {
 public:
  void Start() override { gameObject().SetStatic(false); }
  static void Reflect(engine::Reflector<DisableStaticZ>&) {}
};

class NavmeshBakeOnlyZ : public engine::Component {
 public:
  static void Reflect(engine::Reflector<NavmeshBakeOnlyZ>&) {}
};
