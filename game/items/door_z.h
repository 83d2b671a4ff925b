#pragma once
// A door that swings away from whoever opens it. A door with stored data stays open through
// replays of its room; one without closes again.
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/items/interactable_object_z.h"

class DoorZ : public InteractableObjectZ {
 public:
  float openTime = 0.5f;
  bool reverseAngle = false;
  float angle = 90;
  bool isOpenReplay = false;

  // Local Euler angles that open the door away from `agent`.
  engine::Vector3 OpenAngle(const engine::Vector3& agent) const;
  void Init(bool startState) override;
  void SetState(bool open);
  void BeInteract(PlayerZ& player) override;
  void OnReplay();
  void OnDestroy() override { openTween_.Kill(); }

  static void Reflect(engine::Reflector<DoorZ>& r) {
    r.Base<InteractableObjectZ>()
        .Field("openTime", &DoorZ::openTime)
        .Field("reverseAngle", &DoorZ::reverseAngle)
        .Field("angle", &DoorZ::angle);
  }

 private:
  engine::Vector3 OpenAngleTowardsPlayer() const;
  engine::Tween openTween_;
  engine::Subscription replaySub_;
};

// Vanishes when the character acts on it.
class AttackableBoxZ : public InteractableObjectZ {
 public:
  void Init(bool startState) override { gameObject().SetActive(!startState); }
  void BeInteract(PlayerZ&) override { gameObject().SetActive(false); }
  static void Reflect(engine::Reflector<AttackableBoxZ>& r) { r.Base<InteractableObjectZ>(); }
};
