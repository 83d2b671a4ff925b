#pragma once
// Impact pulses for game events, only while the player allows vibration.
#include "audio/haptics.h"

namespace engine {
class GameObject;
}

namespace KeltoExtension {

class Vibrator {
 public:
  static void SoftVibrate();
  static void MediumVibrate();
  // Unconditional; a null host means the kit's persistent manager object.
  static void Vibrate(HapticTypes type, engine::GameObject* host = nullptr);
};

}  // namespace KeltoExtension
