/*
 * Carries bound fields from stored values to fetched ones through a chain of service callbacks.
 * Bind fills each field from stored preferences, records it as a default and calls Init; from
 * there the chain runs through InitDefaultValues, FetchData and FetchComplete to SetData, with
 * Activate in between when the fetch succeeded. SetData stores each current value for the next
 * launch, then writes the bound fields. Fields must be bound before SetData runs to receive
 * fetched values in the same launch.
 */
#include "services/remote_config/remote_config_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "kit/kelto_logger.h"
#include "kit/screen_hooks.h"
#include "kit/stored_settings_extension.h"
#include "services/ads/ad_manager.h"

namespace API::RemoteConfig {

namespace {
RemoteConfigService& Service() { return RemoteConfigService::Current(); }

// Without an ad manager the key comes from a default-built config, so the entry in `defaults` has
// a key either way.
std::string AdsSettingsKey() {
  if (Ads::AdManager* ads = Ads::AdManager::Ins()) return ads->Configs().RemoteConfigKey;
  return Ads::AdManagerConfig{}.RemoteConfigKey;
}
}  // namespace

void RemoteConfigManager::SetUp() {
  // The manager is looked up at each call instead of being captured, so the hook can outlive this
  // object. With no manager it answers true: there is no fetch to wait for.
  KeltoExtension::ScreenHooks::Current().isRemoteFetched = [] {
    RemoteConfigManager* m = Ins();
    return !m || m->IsFetchedDatas;
  };
}

void RemoteConfigManager::Start() {
  if (autoInit) Init();
}

// The service runs its callbacks only from Poll, so the chain started by Init advances only while
// this is called.
void RemoteConfigManager::Update() { Service().Poll(); }

void RemoteConfigManager::Log(std::string_view content) const {
  if (showLog)
    KeltoExtension::KeltoLogger::Log("[RemoteConfigs] " + std::string(content),
                                     {1, 0.92156863f, 0.015686275f, 1});
}

// The type held by `defaultValue` picks both the stored key and the type returned, which is why
// the std::get in Bind always matches its field. For key "rate" and an int default of 3 it reads
// "rate_remote_int" and returns 3 when nothing is stored.
RemoteConfigManager::Value RemoteConfigManager::TryGetSaveValue(std::string_view key,
                                                                const Value& defaultValue) {
  struct Visitor {
    std::string_view key;
    Value operator()(bool d) const {
      return KeltoExtension::StoredSettingsExtension::GetBool(SaveBoolKey(key), d);
    }
    Value operator()(int d) const { return engine::Prefs::GetInt(SaveIntKey(key), d); }
    Value operator()(float d) const { return engine::Prefs::GetFloat(SaveFloatKey(key), d); }
    Value operator()(const std::string&) const {
      return engine::Prefs::GetString(SaveStringKey(key), "");
    }
  };
  return std::visit(Visitor{key}, defaultValue);
}

// "1" is stored as text, float, int and bool, "2.5" as text and float, "on" as text and bool. A
// typed key the new text cannot be read as is not touched, so it keeps what an earlier launch
// stored.
void RemoteConfigManager::TrySaveValue(const RemoteValue& value, std::string_view key) {
  engine::Prefs::SetString(SaveStringKey(key), value.text);
  if (auto f = value.AsDouble()) engine::Prefs::SetFloat(SaveFloatKey(key), static_cast<float>(*f));
  if (auto i = value.AsLong()) engine::Prefs::SetInt(SaveIntKey(key), static_cast<int>(*i));
  if (auto b = value.AsBool())
    KeltoExtension::StoredSettingsExtension::SetBool(SaveBoolKey(key), *b);
}

void RemoteConfigManager::Bind(engine::Component* owner, std::vector<RemoteField> fields) {
  for (RemoteField& f : fields) {
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          *field = std::get<T>(TryGetSaveValue(f.key, Value(*field)));
          // Runs after the field took its stored value, so the default handed to the service is
          // that value and not the built-in one.
          AddDefault(f.key, Value(*field));
        },
        f.field);
  }
  // The flag remembers whether an owner was given: later an owner that died and one that never
  // existed would both read as null.
  bindingTargets.push_back({owner, owner != nullptr, std::move(fields)});
  Init();
}

void RemoteConfigManager::AddDefault(const std::string& key, const Value& value) {
  if (defaults.contains(key)) return;  // a key bound twice keeps its first default
  Value saved = TryGetSaveValue(key, value);
  Log(fmt::format("Add default - saved value: {0} -- {1}", key, ToText(saved)));
  defaults.emplace(key, std::move(saved));
}

void RemoteConfigManager::Init() {
  // The answer comes on a later Poll, when this manager may be gone; the callbacks hold a Ref and
  // check it instead of capturing `this`.
  Service().CheckAndFixDependencies(
      [self = engine::Ref<RemoteConfigManager>(this)](DependencyStatus status) {
        RemoteConfigManager* m = self.Get();
        if (!m) return;
        if (status != DependencyStatus::Available) {
          engine::Log::Error(std::string("[RemoteConfigs] Could not resolve all dependencies: ") +
                             ToString(status));
          return;
        }
        m->InitDefaultValues();
      });
}

void RemoteConfigManager::InitDefaultValues() {
  const std::string adsKey = AdsSettingsKey();
  // This entry marks the launch's defaults as handed over: later answers stop here.
  if (defaults.contains(adsKey)) return;
  defaults.emplace(adsKey, engine::Prefs::GetString(Ads::AdSavedSettings::Settings, ""));
  for (const auto& [key, value] : defaults)
    Log(fmt::format("Init default: {0} -- {1}", key, ToText(value)));
  Service().SetDefaults(defaults, [self = engine::Ref<RemoteConfigManager>(this)] {
    if (RemoteConfigManager* m = self.Get()) m->FetchData();
  });
}

void RemoteConfigManager::FetchData() {
  Service().Fetch(0, [self = engine::Ref<RemoteConfigManager>(this)] {
    if (RemoteConfigManager* m = self.Get()) m->FetchComplete();
  });
}

void RemoteConfigManager::FetchComplete() {
  // A failed fetch still goes on to SetData, so waiting code gets OnFetchComplete and
  // IsFetchedDatas either way; only Activate is skipped.
  if (!Service().LastFetchSucceeded()) {
    Log("Fetch failed: using defaults");
    SetData();
    return;
  }
  Service().Activate([self = engine::Ref<RemoteConfigManager>(this)] {
    if (RemoteConfigManager* m = self.Get()) m->SetData();
  });
}

void RemoteConfigManager::SetData() {
  Log("<================== Remote values ==================>");
  for (const auto& [key, value] : Service().AllValues()) {
    Log(key + ": " + value.text);
    TrySaveValue(value, key);
  }
  Log("<===============================================>");
  for (const Binding& target : bindingTargets)
    if (!target.owned || target.owner) SetRemoteDatas(target);
  // Raised after the bound fields are written, so listeners read their new values; IsFetchedDatas
  // is still false while they run.
  OnFetchComplete();
  IsFetchedDatas = true;
}

// A text that cannot be read as the field's type leaves the field alone: "2.5" for an int field
// fails AsLong and the old number stays.
void RemoteConfigManager::SetRemoteDatas(const Binding& target) {
  for (const RemoteField& f : target.fields) {
    const RemoteValue v = Service().GetValue(f.key);
    if (v.source == ValueSource::Static) continue;  // nothing known: keep what the field has
    struct Visitor {
      const RemoteValue& v;
      void operator()(bool* p) const {
        if (auto b = v.AsBool()) *p = *b;
      }
      void operator()(int* p) const {
        if (auto i = v.AsLong()) *p = static_cast<int>(*i);
      }
      void operator()(float* p) const {
        if (auto d = v.AsDouble()) *p = static_cast<float>(*d);
      }
      void operator()(std::string* p) const { *p = v.text; }
    };
    std::visit(Visitor{v}, f.field);
  }
}

}  // namespace API::RemoteConfig
