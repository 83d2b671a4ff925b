/*
 * Passes hand targets and weights to the solver's effectors: SetIK writes where a hand goes,
 * Update eases how strongly both hands follow.
 */
#include "game/player/graphic/player_ikz.h"

#include <algorithm>

#include "engine/anim/ik_solver.h"
#include "engine/core/time.h"

engine::IKEffector* PlayerIKZ::GetIKEffector(IKType type) {
  engine::FullBodyIK* solver = ik.Get();
  return solver ? &solver->Effector(static_cast<int>(type)) : nullptr;
}

void PlayerIKZ::SetIK(IKType type, const engine::Vector3& position,
                      const engine::Quaternion& rotation) {
  if (engine::IKEffector* e = GetIKEffector(type)) {
    e->position = position;
    e->rotation = rotation;
  }
}

void PlayerIKZ::Update() {
  if (!ik) return;
  // With handWeightChange 5 and a 0.02 s frame, a tenth of the gap closes; the clamp prevents
  // overshoot.
  const float k = std::clamp(engine::Time::deltaTime() * handWeightChange, 0.0f, 1.0f);
  currentHandWeight += (targetHandWeight - currentHandWeight) * k;
  for (IKType hand : {IKType::RightHand, IKType::LeftHand}) {
    // Not null here: the solver was checked at the top.
    engine::IKEffector* e = GetIKEffector(hand);
    e->positionWeight = currentHandWeight;
    e->rotationWeight = currentHandWeight;
  }
}
