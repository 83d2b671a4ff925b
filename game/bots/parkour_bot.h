#pragma once
// The rival bot's base: a pooled object with its agent controller, the life and run flags the
// concrete bot reads, and the hooks it supplies (probes, connect, per-frame work, link stops).
// The race itself (areas, states, configs, connect and leave) builds on these.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/physics/raycast_hit.h"
#include "game/bots/agent_controller.h"
#include "kit/recyclable_object.h"

namespace NPBot {

class ParkourBot : public KeltoExtension::RecyclableObject {
 public:
  engine::Ref<AgentController> controller;  // this object's when not authored
  bool isGoingBack = false;
  bool IsConnected = false;
  bool IsSuiciding = false;
  bool IsFalling = false;
  bool isAlive = true;

  // Ground below the bot, the reach extended by `fallSpeed`; a wall ahead.
  virtual bool CheckGround(engine::RaycastHit& hit, float fallSpeed) = 0;
  virtual bool CheckFront(engine::RaycastHit& hit) = 0;
  virtual void OnConnected() = 0;
  virtual void OnDrawGizmos() {}
  virtual void Calculation() {}
  virtual void OnCompleteTarget() {}
  virtual void OnDisconnected() {}
  virtual void StopOffMeshLink();

  void SetPriority(int priority);

  void Awake() override;
  void Update() override;
  void OnRecycled() override;

  static void Reflect(engine::Reflector<ParkourBot>& r) {
    r.Base<KeltoExtension::RecyclableObject>().Field("controller", &ParkourBot::controller);
  }
};

}  // namespace NPBot
