#pragma once
// Plays one random clip of `sounds` whenever the animator's clips raise `eventName`.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class AnimationSoundPlayer : public engine::Component {
 public:
  engine::Ref<engine::Animator> trigger;  // whose clip events it hears; this object's if empty
  std::vector<engine::AudioClip*> sounds;
  std::string eventName;

  void Start() override;

  static void Reflect(engine::Reflector<AnimationSoundPlayer>& r) {
    r.Field("trigger", &AnimationSoundPlayer::trigger)
        .Field("sounds", &AnimationSoundPlayer::sounds)
        .Field("eventName", &AnimationSoundPlayer::eventName);
  }
};
