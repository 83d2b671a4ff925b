#pragma once
// Where sounds are heard from: put one on the main camera. With none, 3D sources are heard flat.
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // Holds every sound where it is (isPlaying stays true) while set. Both are the current
  // engine's.
  static bool& pause();
  // Scales everything heard.
  static float& volume();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
