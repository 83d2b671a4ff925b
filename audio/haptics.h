#pragma once
// The platform's haptic motor. Desktop has none: the local provider only logs each pulse.
#include <memory>
#include <string_view>

namespace engine {
class GameObject;
}

namespace KeltoExtension {

enum class HapticTypes {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact
};

std::string_view HapticTypeName(HapticTypes type);

class Haptics {
 public:
  virtual ~Haptics() = default;
  // `host` is the object the platform ties the pulse to (it may be null).
  virtual void Pulse(HapticTypes type, engine::GameObject* host) = 0;

  // The provider in use; the logging one unless replaced.
  static Haptics& Current();
  // Null restores the logging provider.
  static void SetCurrent(std::unique_ptr<Haptics> provider);
};

class LogHaptics : public Haptics {
 public:
  void Pulse(HapticTypes type, engine::GameObject* host) override;
};

}  // namespace KeltoExtension
