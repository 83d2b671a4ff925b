#pragma once
// Plays one random clip of `sounds` whenever the clips raise `eventName` through the relay.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "kit/animation_event_trigger.h"

class AnimationSoundPlayer : public engine::Component {
 public:
  engine::Ref<KeltoExtension::AnimationEventTrigger> trigger;  // this object's if empty
  std::vector<engine::AudioClip*> sounds;
  std::string eventName;

  void Start() override;

  static void Reflect(engine::Reflector<AnimationSoundPlayer>& r) {
    r.Field("trigger", &AnimationSoundPlayer::trigger)
        .Field("sounds", &AnimationSoundPlayer::sounds)
        .Field("eventName", &AnimationSoundPlayer::eventName);
  }

 private:
  engine::Subscription onEvent_;
};
