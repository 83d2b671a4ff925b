#pragma once
// A box or an upright cylinder that carves a hole in the mesh while enabled; moving its object
// carves it again where it went.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

enum class NavObstacleShape : uint8_t { Box = 0, Cylinder = 1 };

class NavMeshObstacle : public Component {
 public:
  NavObstacleShape shape = NavObstacleShape::Box;
  Vector3 center{0, 0, 0};
  // Box: full size in the object's space. Cylinder: x is the diameter, y the height.
  Vector3 size{1, 1, 1};

  HandleId navKey() const { return key_; }
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<NavMeshObstacle>& r) {
    r.Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size);
  }

 private:
  HandleId key_;
};

}  // namespace engine
