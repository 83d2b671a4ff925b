#pragma once
// Jaws that snap shut on whoever lands between them, then reopen slowly and re-arm.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "game/player/ground_object_z.h"

class BearTrap : public engine::Component, public IGroundObjectZ {
 public:
  static constexpr float kSnapTime = 0.25f;
  static constexpr float kReopenTime = 3;

  engine::Ref<engine::Transform> trapPart1, trapPart2;
  bool trapActivate = true;

  void OnPlayerLanded(PlayerZ& player) override;
  // An unshielded player never stands on it.
  bool IsSkipPlayerLanded(PlayerZ& player) override;
  void OnPlayerStanding(PlayerZ& player) { OnPlayerLanded(player); }

  static void Reflect(engine::Reflector<BearTrap>& r) {
    r.Field("trapPart1", &BearTrap::trapPart1)
        .Field("trapPart2", &BearTrap::trapPart2)
        .Field("trapActivate", &BearTrap::trapActivate);
  }

 private:
  engine::Task Snap();
  engine::Task RotateJaws(float angle, float duration);
};
