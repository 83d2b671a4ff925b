#pragma once
// The light wrapper over a navigation agent, for guards and bombers. The agent is switched off
// at creation; the owner switches it on with Active(true).
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"

namespace NPBot {

class NavmeshAgentCControllerZ : public engine::Component {
 public:
  float walkRadius = 10;

  bool isActivated() const { return isActivated_; }
  engine::NavMeshAgent* Agent() const { return agent_.Get(); }
  bool IsReachTarget() const;
  bool IsMoving() const;
  float SpeedPercent() const;
  virtual void SetPosition(const engine::Transform& point);
  void SetDestination(const engine::Vector3& position);
  // A random mesh point within walkRadius becomes the destination.
  void RandomMove();
  engine::Vector3 GetReachablePosition(const engine::Vector3& position) const;
  float InteractionRange() const;
  void Active(bool active);
  void SetSpeed(float speed);

  void Awake() override;

  static void Reflect(engine::Reflector<NavmeshAgentCControllerZ>& r) {
    r.Field("walkRadius", &NavmeshAgentCControllerZ::walkRadius);
  }

 private:
  bool Enabled() const;
  engine::Ref<engine::NavMeshAgent> agent_;
  bool isActivated_ = false;
};

}  // namespace NPBot
