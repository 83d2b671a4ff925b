#pragma once
// Typed values over the stored settings, which hold only ints, floats and strings:
//   bool       int 1 / 0; true only when the stored int is exactly 1
//   date-time  the JSON text of a JsonDateTime
//   vector     three floats under key + "_x", "_y", "_z"
//   colour     "#RRGGBBAA"; unparsable text gives the default
//   any value  its JSON text (any type with to_json / from_json)
// An absent key gives the default; so does a stored value that cannot be read (not JSON, JSON
// of another shape, a number out of range), with one warning naming the key.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/store/store.h"
#include "kit/date_time.h"

namespace KeltoExtension::StoredSettingsExtension {

void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue);
// A float within min..max; anything else stored (NaN included) gives the default.
float GetFloatIn(std::string_view key, float defaultValue, float min, float max);
void SetDateTime(std::string_view key, const DateTime& value);
DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);
void SetVector3(std::string_view key, const engine::Vector3& value);
engine::Vector3 GetVector3(std::string_view key, const engine::Vector3& defaultValue);
void SetColor(std::string_view key, const engine::Color& value);
engine::Color GetColor(std::string_view key, const engine::Color& defaultValue);

template <class T>
void SetValue(std::string_view key, const T& value) {
  engine::Prefs::SetString(key, nlohmann::json(value).dump());
}

// The value stored under `key` as the JSON of a T; nothing when absent or unreadable.
template <class T>
std::optional<T> FindValue(std::string_view key) {
  const std::string text = engine::Prefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  try {
    return nlohmann::json::parse(text).get<T>();
  } catch (const std::exception&) {
    engine::Prefs::WarnUnreadable(key, "does not hold the JSON of its value");
    return std::nullopt;
  }
}

template <class T>
T GetValue(std::string_view key, const T& defaultValue) {
  std::optional<T> value = FindValue<T>(key);
  return value ? std::move(*value) : defaultValue;
}

}  // namespace KeltoExtension::StoredSettingsExtension
