#pragma once
// The remote-configuration platform behind RemoteConfigManager. Its operations answer through
// callbacks that run only from Poll (once a frame, on the main thread), never from inside the
// call that started them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "services/service_provider.h"

namespace API::RemoteConfig {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableOther
};
const char* ToString(DependencyStatus status);

enum class ValueSource { Static, Default, Remote };  // Static: the service has no such key

// A value as the service holds it: text, read on demand as the other types.
struct RemoteValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  // "true"/"false", "1"/"0", "yes"/"no", "on"/"off", any case.
  std::optional<bool> AsBool() const;
  // The whole text as a decimal integer.
  std::optional<int64_t> AsLong() const;
  // The whole text as a finite number.
  std::optional<double> AsDouble() const;
};

using DefaultValue = std::variant<bool, int, float, std::string>;
// How a default travels as text: bool as "true"/"false", numbers in their shortest form.
std::string ToText(const DefaultValue& value);

class RemoteConfigService : public ServiceProvider<RemoteConfigService> {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetDefaults(const std::map<std::string, DefaultValue>& defaults,
                           std::function<void()> done) = 0;
  virtual void Fetch(double cacheAgeSeconds, std::function<void()> done) = 0;
  virtual bool LastFetchSucceeded() const = 0;
  // Makes the last fetched values current.
  virtual void Activate(std::function<void()> done) = 0;
  // Every current key, defaults and activated values together.
  virtual std::vector<std::pair<std::string, RemoteValue>> AllValues() const = 0;
  virtual RemoteValue GetValue(std::string_view key) const = 0;

  virtual void Poll() {}

  // The local provider, used until another is installed.
  static std::unique_ptr<RemoteConfigService> MakeDefault();
};

}  // namespace API::RemoteConfig
