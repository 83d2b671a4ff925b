/*
 * Holds the shared clips as one data asset; a clip that is not assigned stays nullptr, so code
 * that plays one has to allow for that.
 */
#pragma once
// The game's shared sound effects, for objects that carry no clip of their own.
#include "engine/audio/audio_clip.h"
#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"

class GameAudioConfigZ : public engine::DataAsset {
 public:
  engine::AudioClip* Spring = nullptr;
  engine::AudioClip* Break = nullptr;
  engine::AudioClip* Collect = nullptr;
  engine::AudioClip* DoorOpen = nullptr;
  engine::AudioClip* Bonk = nullptr;
  engine::AudioClip* ButtonPress = nullptr;

  // A clip added above needs its entry here too, or the reflector does not know of it.
  static void Reflect(engine::Reflector<GameAudioConfigZ>& r) {
    r.Field("Spring", &GameAudioConfigZ::Spring)
        .Field("Break", &GameAudioConfigZ::Break)
        .Field("Collect", &GameAudioConfigZ::Collect)
        .Field("DoorOpen", &GameAudioConfigZ::DoorOpen)
        .Field("Bonk", &GameAudioConfigZ::Bonk)
        .Field("ButtonPress", &GameAudioConfigZ::ButtonPress);
  }
};
