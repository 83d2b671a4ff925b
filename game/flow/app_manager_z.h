#pragma once
// Start-up: the loading screen, the first world load, then play; and the first-play and
// home-scene entries.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "kit/singleton.h"

namespace engine {
class AudioClip;
}
namespace KeltoExtension::GUI {
class BaseGUI;
}

class AppManagerZ : public KeltoExtension::Singleton<AppManagerZ> {
 public:
  engine::AudioClip* bgSound = nullptr;
  engine::Ref<KeltoExtension::GUI::BaseGUI> playGUI;
  bool IsInitialized = false;

  static void Reflect(engine::Reflector<AppManagerZ>& r);

  void Start() override;
  void StartPlay();
  void FirstPlay();
  void FirstInit(bool isFirst);

 private:
  engine::Task LoadFirstWorld();
};
