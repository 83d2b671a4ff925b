#pragma once
// The rocket launcher the player carries: while it is held near a boss, it fires a homing
// rocket at the boss once per period.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "game/items/item_attachment_z.h"
#include "kit/caller.h"

class RocketLauncherZ : public ItemAttachmentZ {
 public:
  engine::Ref<engine::Transform> launchPoint;
  KeltoExtension::DelayCaller launchDelayer{1};
  engine::TemplateRef rocket;
  engine::AudioClip* launchSound = nullptr;

  void Attack(BossZ* boss) override;

  static void Reflect(engine::Reflector<RocketLauncherZ>& r);
};
