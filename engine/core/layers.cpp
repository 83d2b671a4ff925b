/*
 * Keeps one process-wide table of 32 layer names, filled with the built-in ones on first use, and
 * translates between names, indices and mask bits.
 */
#include "engine/core/layers.h"

namespace engine {

std::array<std::string, Layers::kCount>& Layers::names() {
  static std::array<std::string, kCount> n = [] {
    std::array<std::string, kCount> a;
    a[kDefault] = "Default";
    a[1] = "TransparentFX";
    a[kIgnoreRaycast] = "Ignore Raycast";
    a[kWater] = "Water";
    a[kUI] = "UI";
    return a;
  }();
  return n;
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& n = names();
  for (int i = 0; i < kCount; ++i)
    if (n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return names()[static_cast<size_t>(layer)];
}

bool Layers::SetName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount) return false;
  const int existing = NameToLayer(name);
  // Setting a layer's current name again is allowed. An empty name gives -1 above, so it passes
  // and clears the layer's name.
  if (existing >= 0 && existing != layer) return false;
  names()[static_cast<size_t>(layer)] = std::string(name);
  return true;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> list) {
  uint32_t mask = 0;
  // Unknown names give -1, for which Bit returns 0. "Water" and "UI" give 16 | 32 = 48.
  for (std::string_view name : list) mask |= Bit(NameToLayer(name));
  return mask;
}

}  // namespace engine
