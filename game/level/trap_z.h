#pragma once
// Contact traps that kill: spikes and blades (TrapZ), and traps that show themselves only when
// they strike (HiddenTrapZ).
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "game/player/volumes/player_trigger_z.h"

class TrapZ : public PlayerTriggerZ {
 public:
  engine::TemplateRef effect;
  engine::AudioClip* effectSound = nullptr;
  bool spawnEffectAtPlayer = false;
  bool disapearAfterAffect = false;
  bool trackEvent = false;
  // Kills through the shield, with no revive offer.
  bool forceDie = false;
  std::string stringEventName;

  void Start() override;
  void OnPlayerEnter(PlayerZ& player) override;

  static void Reflect(engine::Reflector<TrapZ>& r);
};

class HiddenTrapZ : public PlayerTriggerZ {
 public:
  bool isActive = true;
  engine::Ref<engine::GameObject> effect;

  void Start() override;
  void OnPlayerEnter(PlayerZ& player) override;

  static void Reflect(engine::Reflector<HiddenTrapZ>& r) {
    r.Base<PlayerTriggerZ>()
        .Field("isActive", &HiddenTrapZ::isActive)
        .Field("effect", &HiddenTrapZ::effect);
  }
};
