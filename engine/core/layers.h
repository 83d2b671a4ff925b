#pragma once
// Named object layers (0..31) and masks over them. The first few names are built in; a game
// names the rest from its content at start-up. Each engine keeps its own names; the static calls
// read and name the current engine's.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/system.h"

namespace engine {

class Layers final : public System {
 public:
  Layers();

  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string_view LayerToName(int layer);
  // Returns false for an out-of-range layer or a name another layer already has.
  static bool SetName(int layer, std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

 private:
  static Layers& Current();
  std::array<std::string, kCount> names_;
};

}  // namespace engine
