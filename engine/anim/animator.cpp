#include "engine/anim/animator.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs, so ids may be stored.
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Set(int id, AnimatorParameterType type, float value) {
  for (Parameter& p : parameters_)
    if (p.id == id) {
      p.type = type;
      p.value = value;
      return;
    }
  parameters_.push_back({id, type, value});
}

float Animator::Get(int id) const {
  for (const Parameter& p : parameters_)
    if (p.id == id) return p.value;
  return 0;
}

}  // namespace engine
