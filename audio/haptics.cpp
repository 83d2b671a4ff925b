/*
 * Holds one haptics provider per engine and hands it to whoever sends a pulse. Current and
 * SetCurrent both go through provider(), so a replacement takes effect from the next Current call.
 */
#include "audio/haptics.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/system.h"

namespace KeltoExtension {

namespace {
// Each engine's own, like the other outside services.
struct HapticsProvider final : engine::System {
  // Filled from the start and never set to null by SetCurrent, which is why Current can
  // dereference it unchecked.
  std::unique_ptr<Haptics> haptics = std::make_unique<LogHaptics>();
};
std::unique_ptr<Haptics>& provider() {
  return engine::Engine::Current().Get<HapticsProvider>().haptics;
}
}  // namespace

std::string_view HapticTypeName(HapticTypes type) {
  // There is no default case, so compilers can warn when a new enumerator lacks a name; values
  // outside the enum fall through to "Unknown".
  switch (type) {
    case HapticTypes::Selection:
      return "Selection";
    case HapticTypes::Success:
      return "Success";
    case HapticTypes::Warning:
      return "Warning";
    case HapticTypes::Failure:
      return "Failure";
    case HapticTypes::LightImpact:
      return "LightImpact";
    case HapticTypes::MediumImpact:
      return "MediumImpact";
    case HapticTypes::HeavyImpact:
      return "HeavyImpact";
    case HapticTypes::RigidImpact:
      return "RigidImpact";
    case HapticTypes::SoftImpact:
      return "SoftImpact";
  }
  return "Unknown";
}

Haptics& Haptics::Current() { return *provider(); }

void Haptics::SetCurrent(std::unique_ptr<Haptics> p) {
  // Assigning destroys the previous provider, so a reference obtained from Current must not be
  // kept across this call.
  provider() = p ? std::move(p) : std::make_unique<LogHaptics>();
}

void LogHaptics::Pulse(HapticTypes type, engine::GameObject* host) {
  std::string line = "[Haptics] ";
  line.append(HapticTypeName(type));
  if (host) line.append(" on ").append(host->name());
  engine::Log::Info(line);
}

}  // namespace KeltoExtension
