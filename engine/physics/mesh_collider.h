#pragma once
// A static triangle mesh from the mesh library ("Primitives/Ramp", "Meshes/rock.obj"). It never
// joins a body's compound: on a body it follows the body as a kinematic shape.
#include <memory>
#include <string>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  const std::string& mesh() const { return mesh_; }
  void SetMesh(std::string path);
  // The loaded mesh; empty until the collider was enabled with a path.
  const std::shared_ptr<const Mesh>& sharedMesh() const { return loaded_; }

  static void Reflect(Reflector<MeshCollider>& r) {
    r.Base<Collider>();
    r.Field("mesh", &MeshCollider::mesh_);
  }

  ColliderShape Shape(const Vector3& scale) const override;

 private:
  std::string mesh_;
  mutable std::shared_ptr<const Mesh> loaded_;
  mutable std::string loadedPath_;
};

}  // namespace engine
