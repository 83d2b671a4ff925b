#pragma once
// A world's own background music, played once the game is up; put in the world's theme group,
// it plays only for the theme that shows.
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class WorldMusicZ : public engine::Component {
 public:
  engine::AudioClip* music = nullptr;

  static void Reflect(engine::Reflector<WorldMusicZ>& r);
  void Start() override;

 private:
  static engine::Task PlayWhenInitialized(engine::Ref<WorldMusicZ> self);
};
