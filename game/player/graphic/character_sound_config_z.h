/*
 * Holds the player's sound clips as an authored data asset; Reflect ties each member to the name
 * under which content fills it.
 */
#pragma once
// The clips of the player's own sounds: steps, jumps, actions, landings, climbing, collecting.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"

class CharacterSoundConfigZ : public engine::DataAsset {
 public:
  using Clips = std::vector<engine::AudioClip*>;
  // Empty until content fills them, so a reader has to expect a list without clips.
  Clips footStepRunSounds, jumpSounds, actionSounds, landingSounds, hardLandingSounds, climbSounds;
  engine::AudioClip* Collect = nullptr;

  // A new list must be added here too, or reflection will not know it.
  static void Reflect(engine::Reflector<CharacterSoundConfigZ>& r) {
    r.Field("footStepRunSounds", &CharacterSoundConfigZ::footStepRunSounds)
        .Field("jumpSounds", &CharacterSoundConfigZ::jumpSounds)
        .Field("actionSounds", &CharacterSoundConfigZ::actionSounds)
        .Field("landingSounds", &CharacterSoundConfigZ::landingSounds)
        .Field("hardLandingSounds", &CharacterSoundConfigZ::hardLandingSounds)
        .Field("climbSounds", &CharacterSoundConfigZ::climbSounds)
        .Field("Collect", &CharacterSoundConfigZ::Collect);
  }
};
