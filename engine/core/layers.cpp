/*
 * Keeps a table of 32 layer names per engine, as a system created on first use, and turns names
 * into indices and bit masks.
 */
#include "engine/core/layers.h"

#include "engine/core/engine.h"

namespace engine {

Layers::Layers() {
  names_[kDefault] = "Default";
  names_[1] = "TransparentFX";
  names_[kIgnoreRaycast] = "Ignore Raycast";
  names_[kWater] = "Water";
  names_[kUI] = "UI";
}

Layers& Layers::Current() { return Engine::Current().Get<Layers>(); }

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& n = Current().names_;
  for (int i = 0; i < kCount; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Current().names_[static_cast<size_t>(layer)];
}

bool Layers::SetName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount) return false;
  const int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) return false;
  Current().names_[static_cast<size_t>(layer)] = std::string(name);
  return true;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> list) {
  uint32_t mask = 0;
  // An unknown name gives -1, which Bit turns into 0; "Water" and "UI" give 16 | 32 = 48.
  for (std::string_view name : list) mask |= Bit(NameToLayer(name));
  return mask;
}

}  // namespace engine
