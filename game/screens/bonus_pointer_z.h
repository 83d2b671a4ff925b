#pragma once
// A pointer swinging over a row of multipliers; where it stands picks the reward's multiplier.
#include <cstdint>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

struct MultiplierConfig {
  float StartValue = 0, EndValue = 0;  // local x range of the pointer
  int32_t MultiplierValue = 2;

  static void Reflect(engine::Reflector<MultiplierConfig>& r) {
    r.Field("StartValue", &MultiplierConfig::StartValue)
        .Field("EndValue", &MultiplierConfig::EndValue)
        .Field("MultiplierValue", &MultiplierConfig::MultiplierValue);
  }
};

class BonusPointerZ : public engine::Component {
 public:
  engine::Ref<engine::Transform> pointer, left, right;
  std::vector<MultiplierConfig> config;
  float timeDo = 1;
  engine::Tween doingTween;

  static void Reflect(engine::Reflector<BonusPointerZ>& r);
  void OnDestroy() override { doingTween.Kill(); }

  void StartAnim();
  void StopAnim() { doingTween.Kill(); }
  // 2 when no range holds the pointer.
  int GetMultiplier() const;
};
