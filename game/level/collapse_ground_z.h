#pragma once
// A floor that drops away (through its toggler) when the player touches or stands on it,
// optionally after shaking, and comes back after a while or on a replay.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/player/ground_object_z.h"
#include "game/player/volumes/player_trigger_z.h"

class TogglerZ;

class CollapseGroundZ : public PlayerTriggerZ, public IGroundObjectZ {
 public:
  engine::Ref<TogglerZ> toggler;
  bool autoRespawn = true;
  float timeRespawn = 4;
  bool shakeBeforeCollapse = false;
  float timeShake = 1;
  float shakeStrength = 0.3f;
  int vibrato = 20;
  engine::AudioClip* collapseSound = nullptr;
  engine::Tween shakeTween, respawnTween;
  bool isCollapsed = false;

  void Start() override;
  void OnDestroy() override;
  void OnPlayerEnter(PlayerZ& player) override;
  void OnPlayerLanded(PlayerZ& player) override;
  bool IsSkipPlayerLanded(PlayerZ&) override { return false; }
  void OnPlayerStanding(PlayerZ& player) { OnPlayerLanded(player); }
  void Collapse();
  void Respawn();

  static void Reflect(engine::Reflector<CollapseGroundZ>& r);

 private:
  engine::Vector3 restPosition_{0};
};
