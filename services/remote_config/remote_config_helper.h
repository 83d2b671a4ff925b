#pragma once
// Single remote values by key, as the service holds them now (defaults until a fetch lands).
#include <string>
#include <string_view>

namespace API::RemoteConfig::RemoteConfigHelper {

// Unreadable or absent values read as false, 0 or the empty text.
bool GetBool(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);

}  // namespace API::RemoteConfig::RemoteConfigHelper
