#pragma once
// Typed values over the stored settings, which hold only ints, floats and strings:
//   bool       int 1 / 0; true only when the stored int is exactly 1
//   date-time  the JSON text of a JsonDateTime
//   vector     three floats under key + "_x", "_y", "_z"
//   colour     "#RRGGBBAA"; unparsable text gives the default
//   any value  its JSON text (any type with to_json / from_json)
// An absent key gives the default. Malformed JSON is not guarded: the reader's exception passes.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/store/store.h"
#include "kit/date_time.h"

namespace KeltoExtension::StoredSettingsExtension {

void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue);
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

template <class T>
T GetValue(std::string_view key, const T& defaultValue) {
  const std::string text = engine::Prefs::GetString(key, "");
  if (text.empty()) return defaultValue;
  return nlohmann::json::parse(text).get<T>();
}

}  // namespace KeltoExtension::StoredSettingsExtension
