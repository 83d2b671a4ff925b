#pragma once
// Draws a shared triangle mesh with one material per slot (each slot draws the whole mesh).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mesh/mesh.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  // The path MeshLibrary takes ("Primitives/Box", "Meshes/rock.obj"); empty draws nothing.
  const std::string& mesh() const { return meshPath_; }
  void SetMesh(std::string path);
  // Loaded on first use; null without a path. A bad path throws ContentError.
  const std::shared_ptr<const Mesh>& sharedMesh() const;
  // A mesh made in code instead of one from the library.
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

  Bounds bounds() const override;

  void Awake() override { sharedMesh(); }
  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }

  static void Reflect(Reflector<MeshRenderer>& r) {
    r.Base<Renderer>().Field("mesh", &MeshRenderer::meshPath_);
  }

 private:
  std::string meshPath_;
  mutable std::shared_ptr<const Mesh> mesh_;
  mutable bool loaded_ = false;
  RenderSlot renderSlot_;
};

}  // namespace engine
