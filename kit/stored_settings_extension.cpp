/*
 * Packs typed values into the store's ints, floats and strings and unpacks them again. Dates go
 * through JSON and share FindValue with the header's templates, colours go through ColorExtension,
 * and a vector is spread over three keys. Each getter must keep the key naming and encoding of its
 * setter, or values already stored stop being found.
 */
#include "kit/stored_settings_extension.h"

#include <fmt/format.h>

#include "kit/color_extension.h"
#include "kit/json_date_time.h"

namespace KeltoExtension::StoredSettingsExtension {

namespace {
std::string Suffixed(std::string_view key, const char* suffix) { return std::string(key) + suffix; }
}  // namespace

void SetBool(std::string_view key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

bool GetBool(std::string_view key, bool defaultValue) {
  return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetDateTime(std::string_view key, const DateTime& value) {
  const std::string text = nlohmann::json(JsonDateTime(value)).dump();
  engine::Prefs::SetString(key, text);
  // Read back so that text the reader would reject fails here, at the write.
  (void)nlohmann::json::parse(text).get<JsonDateTime>();
}

DateTime GetDateTime(std::string_view key, const DateTime& defaultValue) {
  const std::optional<JsonDateTime> value = FindValue<JsonDateTime>(key);
  return value ? DateTime(*value) : defaultValue;
}

float GetFloatIn(std::string_view key, float defaultValue, float min, float max) {
  const float value = engine::Prefs::GetFloat(key, defaultValue);
  // Written as a test for being inside, because NaN fails both comparisons and so falls through to
  // the warning and the default.
  if (value >= min && value <= max) return value;
  engine::Prefs::WarnUnreadable(key, fmt::format("holds {}, outside {}..{}", value, min, max));
  return defaultValue;
}

void SetVector3(std::string_view key, const engine::Vector3& value) {
  engine::Prefs::SetFloat(Suffixed(key, "_x"), value.x);
  engine::Prefs::SetFloat(Suffixed(key, "_y"), value.y);
  engine::Prefs::SetFloat(Suffixed(key, "_z"), value.z);
}

engine::Vector3 GetVector3(std::string_view key, const engine::Vector3& defaultValue) {
  // Components fall back one by one: with just "_x" stored as 4 and a default of (1, 2, 3), the
  // result is (4, 2, 3).
  return {engine::Prefs::GetFloat(Suffixed(key, "_x"), defaultValue.x),
          engine::Prefs::GetFloat(Suffixed(key, "_y"), defaultValue.y),
          engine::Prefs::GetFloat(Suffixed(key, "_z"), defaultValue.z)};
}

void SetColor(std::string_view key, const engine::Color& value) {
  engine::Prefs::SetString(key, ColorExtension::ToHexaCode(value));
}

engine::Color GetColor(std::string_view key, const engine::Color& defaultValue) {
  return ColorExtension::ToColor(engine::Prefs::GetString(key, ""), defaultValue);
}

}  // namespace KeltoExtension::StoredSettingsExtension
