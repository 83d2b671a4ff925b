#pragma once
// Remote values from a local JSON object ({"key": value, ...}), read afresh at every fetch.
// Strings, numbers and booleans become the value's text; objects and arrays their JSON text.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "services/remote_config/remote_config_service.h"

namespace API::RemoteConfig {

class LocalRemoteConfigService : public RemoteConfigService {
 public:
  // A missing or malformed file makes the fetch fail.
  explicit LocalRemoteConfigService(std::string file);
  // Values given directly, for tests.
  explicit LocalRemoteConfigService(nlohmann::json values);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(const std::map<std::string, DefaultValue>& defaults,
                   std::function<void()> done) override;
  void Fetch(double cacheAgeSeconds, std::function<void()> done) override;
  bool LastFetchSucceeded() const override { return lastFetchOk_; }
  void Activate(std::function<void()> done) override;
  std::vector<std::pair<std::string, RemoteValue>> AllValues() const override;
  RemoteValue GetValue(std::string_view key) const override;
  void Poll() override;

  // Simulation knobs.
  bool reachable = true;  // false: every fetch fails
  DependencyStatus dependencies = DependencyStatus::Available;
  float latencySeconds = 0;  // real time before an answer; 0 answers on the next Poll

  int fetchCount = 0;
  std::optional<nlohmann::json> values;  // replaces the file when set

 private:
  void Later(std::function<void()> done);
  std::optional<std::map<std::string, std::string>> Read() const;

  std::string file_;
  std::map<std::string, std::string, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
  bool lastFetchOk_ = false;
  struct Pending {
    double due;
    std::function<void()> done;
  };
  std::vector<Pending> pending_;
};

}  // namespace API::RemoteConfig
