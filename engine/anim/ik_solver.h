#pragma once
// Inverse kinematics is a platform service. These are its interfaces, with local providers that
// keep the targets and weights they are given and pose nothing, so game code runs unchanged
// where no solver is installed.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct IKEffector {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
  float positionWeight = 0, rotationWeight = 0;
};

// Full-body solver: limbs reach for effectors.
class FullBodyIK : public Component {
 public:
  enum Limb { RightHand = 0, LeftHand = 1, kLimbCount };
  IKEffector& Effector(int limb) { return effectors_[limb < 0 || limb >= kLimbCount ? 0 : limb]; }
  static void Reflect(Reflector<FullBodyIK>&) {}

 private:
  IKEffector effectors_[kLimbCount];
};

// Grounder: plants the feet on uneven ground.
class GrounderIK : public Component {
 public:
  float weight = 1;
  static void Reflect(Reflector<GrounderIK>& r) { r.Field("weight", &GrounderIK::weight); }
};

}  // namespace engine
