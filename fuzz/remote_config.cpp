// The remote-configuration reader: a local file of any bytes is fetched, activated and bound to
// fields of each type; every value is stored under its typed keys and read back, and the
// advert block is parsed as the ad manager does. A bad file is a failed fetch, never a fault.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "fuzz/fuzz_support.h"
#include "services/ads/ad_manager.h"
#include "services/remote_config/local_remote_config_service.h"
#include "services/remote_config/remote_config_manager.h"

namespace {

using API::RemoteConfig::RemoteConfigManager;

struct Holder : engine::Component {
  int LevelShowInter = 3;
  std::string Theme = "built-in";
  bool UseRate = true;
  float Delay = 2.5f;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = (fuzz::ScratchDir() / "RemoteConfig.json").string();
  fuzz::WriteFile(file, data, size);
  auto store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine.SetStore(store.get());
  {
    engine::Engine::CurrentScope scope(engine);
    auto* service = API::RemoteConfig::RemoteConfigService::Install(
        std::make_unique<API::RemoteConfig::LocalRemoteConfigService>(file));
    engine::GameObject* go = engine::GameObject::Create("Remote");
    auto* manager = go->AddComponent<RemoteConfigManager>();
    manager->showLog = false;
    auto* holder = go->AddComponent<Holder>();
    manager->Bind(holder, {{"level_show_inter", &holder->LevelShowInter},
                           {"theme", &holder->Theme},
                           {"use_rate", &holder->UseRate},
                           {"delay", &holder->Delay}});
    for (int i = 0; i < 8 && !manager->IsFetchedDatas; ++i) engine.Step(0.25);
    for (const auto& [key, value] : service->AllValues()) {
      for (const RemoteConfigManager::Value& d :
           {RemoteConfigManager::Value(false), RemoteConfigManager::Value(0),
            RemoteConfigManager::Value(0.0f), RemoteConfigManager::Value(std::string())})
        (void)RemoteConfigManager::TryGetSaveValue(key, d);
      try {
        (void)nlohmann::json::parse(value.text).get<API::Ads::AdsRemoteSetting>();
      } catch (const nlohmann::json::exception&) {
      }
    }
    API::RemoteConfig::RemoteConfigService::Uninstall();
  }
  engine::Log::Get().Clear();
  return 0;
}
