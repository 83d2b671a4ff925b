#pragma once
// Aims the hands with the full-body IK solver; the hand weights ease towards their target.
#include "engine/anim/ik_solver.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/player/graphic/animation_types.h"

class PlayerIKZ : public engine::Component {
 public:
  engine::Ref<engine::FullBodyIK> ik;
  float handWeight = 1, handWeightChange = 5;
  float targetHandWeight = 0, currentHandWeight = 0;

  void SetIK(IKType type, const engine::Vector3& position, const engine::Quaternion& rotation);
  // Null without a solver.
  engine::IKEffector* GetIKEffector(IKType type);
  void ToggleHandWeight(bool active) { targetHandWeight = active ? handWeight : 0; }

  void Update() override;

  static void Reflect(engine::Reflector<PlayerIKZ>& r) {
    r.Field("ik", &PlayerIKZ::ik)
        .Field("handWeight", &PlayerIKZ::handWeight)
        .Field("handWeightChange", &PlayerIKZ::handWeightChange);
  }
};
