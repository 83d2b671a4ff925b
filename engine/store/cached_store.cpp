#include "engine/store/cached_store.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace engine {

int CachedStore::GetInt(std::string_view key, int defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int64_t* i = std::get_if<int64_t>(&it->second); i && *i >= INT_MIN && *i <= INT_MAX)
    return static_cast<int>(*i);
  WarnUnreadable(key, "cannot be read as an int");
  return defaultValue;
}

float CachedStore::GetFloat(std::string_view key, float defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int64_t* i = std::get_if<int64_t>(&it->second)) return static_cast<float>(*i);
  // Infinities and NaN are kept as they were set; a finite double beyond float's range (only
  // an outside writer makes one) has no float to become.
  if (const double* d = std::get_if<double>(&it->second);
      d && !(std::isfinite(*d) && std::fabs(*d) > FLT_MAX))
    return static_cast<float>(*d);
  WarnUnreadable(key, "cannot be read as a float");
  return defaultValue;
}

std::string CachedStore::GetString(std::string_view key, std::string_view defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  WarnUnreadable(key, "cannot be read as a string");
  return std::string(defaultValue);
}

// Overwriting an existing key allocates nothing for numbers; only a new key copies its name.
void CachedStore::Put(std::string_view key, Value value) {
  Write(key, value);
  auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void CachedStore::DeleteKey(std::string_view key) {
  Erase(key);
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void CachedStore::DeleteAll() {
  EraseAll();
  values_.clear();
}

}  // namespace engine
