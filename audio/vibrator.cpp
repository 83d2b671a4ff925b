#include "audio/vibrator.h"

#include "engine/core/engine.h"
#include "kit/kelto_e_manager.h"
#include "kit/player_datas.h"

namespace KeltoExtension {

void Vibrator::SoftVibrate() {
  if (PlayerDatas::CanVibrate()) Vibrate(HapticTypes::SoftImpact);
}

void Vibrator::MediumVibrate() {
  if (PlayerDatas::CanVibrate()) Vibrate(HapticTypes::MediumImpact);
}

void Vibrator::Vibrate(HapticTypes type, engine::GameObject* host) {
  // The persistent manager hosts the pulse, so it is not cut short by a scene change.
  if (!host && engine::Engine::HasCurrent()) host = &KeltoEManager::Ins()->gameObject();
  Haptics::Current().Pulse(type, host);
}

}  // namespace KeltoExtension
