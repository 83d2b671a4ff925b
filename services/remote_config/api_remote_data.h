#pragma once
// Remote switches the services themselves read.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "kit/singleton.h"
#include "services/remote_config/remote_config_manager.h"

namespace API::RemoteConfig {

class ApiRemoteData : public KeltoExtension::Singleton<ApiRemoteData> {
 public:
  engine::Ref<RemoteConfigManager> remoteManager;  // the scene's manager when left empty
  bool UseRate = false;
  std::string NotifySettings;  // fetched; nothing reads it yet

  static void Reflect(engine::Reflector<ApiRemoteData>& r) {
    r.Field("remoteManager", &ApiRemoteData::remoteManager)
        .Field("UseRate", &ApiRemoteData::UseRate)
        .Field("NotifySettings", &ApiRemoteData::NotifySettings);
  }

 protected:
  void SetUp() override;
};

}  // namespace API::RemoteConfig
