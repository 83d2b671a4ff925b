/*
 * Each getter looks its key up afresh in the service now in use and converts the text it gets, so
 * nothing is cached here.
 */
#include "services/remote_config/remote_config_helper.h"

#include "services/remote_config/remote_config_service.h"

namespace API::RemoteConfig::RemoteConfigHelper {

namespace {
RemoteValue Value(std::string_view key) { return RemoteConfigService::Current().GetValue(key); }
}  // namespace

bool GetBool(std::string_view key) { return Value(key).AsBool().value_or(false); }
// AsLong takes only a whole decimal integer, so "2.5" reads as 0 here, not 2.
int GetInt(std::string_view key) { return static_cast<int>(Value(key).AsLong().value_or(0)); }
float GetFloat(std::string_view key) {
  return static_cast<float>(Value(key).AsDouble().value_or(0));
}
std::string GetString(std::string_view key) { return Value(key).text; }

}  // namespace API::RemoteConfig::RemoteConfigHelper
