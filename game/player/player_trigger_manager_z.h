#pragma once
// The player's trigger-volume bookkeeping: forwards the capsule's trigger enter and exit to level
// objects, runs the stay passes, and replays enter/exit around teleports and ledge climbs so that
// level objects always see a consistent sequence.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "kit/caller.h"

class PlayerZ;
class IPlayerStayTriggerZ;

struct PlayerTriggerData {
  IPlayerStayTriggerZ* Trigger = nullptr;
  engine::Ref<engine::Collider> collider;
};

class PlayerTriggerManagerZ : public engine::Component {
 public:
  engine::Ref<PlayerZ> player;
  KeltoExtension::DelayCaller stayCaller;
  // Keyed by the volume object's handle (index and generation in one number).
  std::map<uint64_t, PlayerTriggerData> stayingTriggers;
  std::vector<engine::Ref<engine::Collider>> tempOverlape;

  static void Reflect(engine::Reflector<PlayerTriggerManagerZ>& r);

  void Start() override;
  void Update() override;
  // The engine's calls. After a teleport the engine reports what the replay already sent (the
  // controller was disabled and enabled again), so only changes of "inside" pass.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void TriggerEnter(engine::Collider& other);
  void TriggerExit(engine::Collider& other);
  // Every volume the capsule overlaps now gets an exit (before a teleport).
  void CheckExitTrigger();
  // Settles the overlap after a teleport or climb: exits for what was left, enters for what is new.
  void CheckEnterTrigger();
  // Before a ledge climb: exits the volumes the capsule will not overlap at `newPosition`.
  void CheckExitTrigger(const engine::Vector3& newPosition);
  void Clear() { stayingTriggers.clear(); }

 private:
  void Overlap(const engine::Vector3& position, std::vector<engine::Collider*>& out);
  bool IsInside(const engine::Collider& c) const;
  void ForgetInside(const engine::Collider& c);
  engine::Subscription loadedSub_;
  std::vector<engine::Collider*> now_, later_;
  std::vector<uint64_t> dropped_;
  std::vector<engine::Ref<engine::Collider>> inside_;  // volumes entered and not yet left
};
