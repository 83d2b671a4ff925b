/*
 * Keeps material pointers in slots_ and swaps one for a private copy when material() or
 * materials() first asks for it; owned_ marks the slots that need no further copy.
 */
#include "engine/render/renderer.h"

namespace engine {

void Renderer::SetSharedMaterial(Material* m) {
  if (slots_.empty()) slots_.resize(1);
  slots_[0] = m;
  if (!owned_.empty()) owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<Material*> materials) {
  slots_ = std::move(materials);
  owned_.assign(slots_.size(), false);
}

Material* Renderer::Own(size_t slot) {
  owned_.resize(slots_.size(), false);
  if (owned_[slot] || !slots_[slot]) return slots_[slot];
  slots_[slot] = copies_.emplace_back(std::make_unique<Material>(*slots_[slot])).get();
  owned_[slot] = true;
  return slots_[slot];
}

Material* Renderer::material() { return slots_.empty() ? nullptr : Own(0); }

const std::vector<Material*>& Renderer::materials() {
  for (size_t i = 0; i < slots_.size(); ++i) Own(i);
  return slots_;
}

void Renderer::SetMaterial(Material* m) {
  if (slots_.empty()) slots_.resize(1);
  owned_.resize(slots_.size(), false);
  slots_[0] = m;
  // Marked as owned so material() returns m itself; copies_ does not take it, so its lifetime
  // stays with the caller.
  owned_[0] = true;
}

}  // namespace engine
