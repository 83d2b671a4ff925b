#pragma once
// Draws the baked mesh (translucent blue, just above the ground) and the links (orange arcs),
// so authors can see where bots may go. Rebuilt whenever a tile or a link changes.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Material;
class MeshRenderer;

class NavMeshDebugView : public Component {
 public:
  NavMeshDebugView();
  ~NavMeshDebugView() override;

  void Awake() override;
  void LateUpdate() override;

 private:
  void Rebuild();

  std::unique_ptr<Material> meshMaterial_, linkMaterial_;
  Ref<MeshRenderer> mesh_, links_;
  uint64_t shownBuilds_ = UINT64_MAX;
};

}  // namespace engine
