#pragma once
// Base of everything drawn in the world. Its material slots hold shared assets until game code
// asks for material(), which hands out this renderer's own copies (made once; later reads give the
// same copies), so changing them leaves every other user of the asset alone.
#include <memory>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
 public:
  bool castShadows = true;
  bool receiveShadows = true;

  // What is drawn: the assets, or the copies once made.
  Material* sharedMaterial() const { return slots_.empty() ? nullptr : slots_[0]; }
  const std::vector<Material*>& sharedMaterials() const { return slots_; }
  void SetSharedMaterial(Material* m);
  void SetSharedMaterials(std::vector<Material*> materials);

  // This renderer's own copy of the first slot, made on first access; null without materials.
  Material* material();
  const std::vector<Material*>& materials();
  // Uses `m` as this renderer's material as it is: no copy is made of it.
  void SetMaterial(Material* m);

  // In world space; empty (no size, at the object's position) when there is nothing to draw.
  virtual Bounds bounds() const = 0;

  static void Reflect(Reflector<Renderer>& r) {
    r.Field("materials", &Renderer::slots_)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
  }

 private:
  Material* Own(size_t slot);

  std::vector<Material*> slots_;
  std::vector<bool> owned_;  // the slot holds a copy or a SetMaterial
  // Every copy handed out lives as long as the renderer: game code may still hold one after the
  // slot moved on.
  std::vector<std::unique_ptr<Material>> copies_;
};

}  // namespace engine
