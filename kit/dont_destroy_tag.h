#pragma once
// Keeps its whole object hierarchy alive across scene loads.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace KeltoExtension {

class DontDestroyTag : public engine::Component {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(&gameObject()); }
};

}  // namespace KeltoExtension
