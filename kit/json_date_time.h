#pragma once
// A date-time as the JSON writer sees it: {"value": <packed form>}.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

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
// Only a whole number: a float would have to be cast, and one beyond int64 has no value.
inline void from_json(const nlohmann::json& j, JsonDateTime& d) {
  const nlohmann::json& value = j.at("value");
  if (!value.is_number_integer()) throw std::invalid_argument("a date-time's value is not whole");
  value.get_to(d.value);
}

}  // namespace KeltoExtension
