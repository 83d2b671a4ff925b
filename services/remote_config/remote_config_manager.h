#pragma once
// Remote values with stored fallbacks: a bound field first takes the value stored from an
// earlier launch (or keeps its built-in one), then the fetched value once the fetch lands.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "kit/singleton.h"
#include "services/remote_config/remote_config_service.h"

namespace API::RemoteConfig {

struct RemoteField {
  std::string key;
  std::variant<bool*, int*, float*, std::string*> field;
};

class RemoteConfigManager : public KeltoExtension::Singleton<RemoteConfigManager> {
 public:
  using Value = DefaultValue;

  bool IsFetchedDatas = false;
  static inline engine::Event<> OnFetchComplete;
  // `owner` holds the fields; its fields are skipped once it dies. A null owner means fields
  // that outlive the manager.
  void Bind(engine::Component* owner, std::vector<RemoteField> fields);  // skipped once owner dies

  // Checks the service, hands it the defaults and fetches; only the first call of a launch
  // gets as far as the fetch.
  void Init();
  void AddDefault(const std::string& key, const Value& value);

  // The value stored for `key` under the typed key of `defaultValue`'s type; text falls back to
  // "" rather than to `defaultValue`.
  static Value TryGetSaveValue(std::string_view key, const Value& defaultValue);
  // Stores under every typed key the value can be read as: text, float, int, bool.
  static void TrySaveValue(const RemoteValue& value, std::string_view key);
  static std::string SaveStringKey(std::string_view key) {
    return std::string(key) + "_remote_string";
  }
  static std::string SaveFloatKey(std::string_view key) {
    return std::string(key) + "_remote_float";
  }
  static std::string SaveIntKey(std::string_view key) { return std::string(key) + "_remote_int"; }
  static std::string SaveBoolKey(std::string_view key) { return std::string(key) + "_remote_bool"; }

  bool showLog = true;
  bool autoInit = true;
  std::map<std::string, Value> defaults;

  static void Reflect(engine::Reflector<RemoteConfigManager>& r) {
    r.Field("showLog", &RemoteConfigManager::showLog)
        .Field("autoInit", &RemoteConfigManager::autoInit);
  }

  void Start() override;
  void Update() override;

 protected:
  void SetUp() override;

 private:
  struct Binding {
    engine::Ref<engine::Component> owner;
    bool owned = false;
    std::vector<RemoteField> fields;
  };

  void InitDefaultValues();
  void FetchData();
  void FetchComplete();
  void SetData();
  void SetRemoteDatas(const Binding& target);
  void Log(std::string_view content) const;

  std::vector<Binding> bindingTargets;
};

}  // namespace API::RemoteConfig
