#pragma once
// A date-time as the JSON writer sees it: {"value": <packed form>}.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "kit/date_time.h"

namespace KeltoExtension {

struct JsonDateTime {
  JsonDateTime() = default;
  JsonDateTime(const DateTime& dateTime)
      : value(dateTime.ToBinary()) {}  // NOLINT: converts like the value it wraps
  operator DateTime() const { return DateTime::FromBinary(value); }  // NOLINT

  int64_t value = 0;
};

inline void to_json(nlohmann::json& j, const JsonDateTime& d) {
  j = nlohmann::json{{"value", d.value}};
}
inline void from_json(const nlohmann::json& j, JsonDateTime& d) { j.at("value").get_to(d.value); }

}  // namespace KeltoExtension
