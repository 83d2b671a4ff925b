/*
 * Registers this component's fields with the remote config manager, each under its remote key.
 */
#include "services/remote_config/api_remote_data.h"

#include "engine/core/log.h"

namespace API::RemoteConfig {

void ApiRemoteData::SetUp() {
  RemoteConfigManager* manager = remoteManager ? remoteManager.Get() : RemoteConfigManager::Ins();
  // Without a manager nothing is bound, and the fields keep the values they already hold.
  if (!manager) {
    engine::Log::Warning("[ApiRemoteData] no RemoteConfigManager to bind to");
    return;
  }
  manager->Bind(this, {{"use_rate", &UseRate}, {"notifycation_settings", &NotifySettings}});
}

}  // namespace API::RemoteConfig
