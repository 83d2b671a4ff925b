#pragma once
// Bots that wait at a point behind a warning sign and, once a player comes into their area, run
// at that player for at most TimeExplode seconds. The bomber explodes on them, or on its own
// when its patience runs out; a replay brings it back.
#include "engine/content/template_ref.h"
#include "game/enemies/bot_cz.h"
#include "kit/base_state.h"

namespace engine {
class GameObject;
}

class TrapBotZ : public BotCZ<TrapBotZ> {
 public:
  bool hideWarning = false;
  engine::Ref<engine::Transform> waitPoint;
  engine::Ref<engine::GameObject> Warning;
  float TimeExplode = 5;

  void Init() override;
  void Calculating() override {}
  void Revive();
  void ToggleWarning(bool active);
  virtual void Kill(PlayerZ* player) = 0;
  virtual void ReachPationLimit() = 0;

  static void Reflect(engine::Reflector<TrapBotZ>& r);

 protected:
  virtual void OnRevive() {}

 private:
  engine::Subscription replaySub_;
};

class BomberBotZ : public TrapBotZ {
 public:
  engine::TemplateRef explosion;
  engine::Ref<engine::Transform> explodePoint;
  engine::AudioClip* explosionSound = nullptr;
  bool isKilled = false;

  void Kill(PlayerZ* player) override;
  void ReachPationLimit() override;

  static void Reflect(engine::Reflector<BomberBotZ>& r);

 protected:
  void OnRevive() override { isKilled = false; }

 private:
  void Explode();
};

class BomberIdleZ : public KeltoExtension::BaseState<TrapBotZ> {
 public:
  void Enter() override;
  void FrameUpdate() override;
};

class BomberChaseStateZ : public KeltoExtension::BaseState<TrapBotZ> {
 public:
  // Kept even after the player leaves the area: a bomber does not give up.
  engine::Ref<PlayerZ> chasePlayer;
  float timeStart = 0;

  void Enter() override;
  void FrameUpdate() override;
};
