/*
 * Keeps each setting in a map from key to a variant of int, float or string. A getter returns the
 * stored value when its type fits and otherwise the default; the setters go through Put, which
 * replaces value and type together. Nothing is written outside memory, so the settings end with
 * the object.
 */
#include <map>
#include <string>
#include <variant>

#include "engine/store/store.h"

namespace engine {
namespace {

class MemoryStore final : public Store {
 public:
  int GetInt(std::string_view key, int defaultValue) override {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
  }
  float GetFloat(std::string_view key, float defaultValue) override {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    // An int also reads as a float, but GetInt gives the default for a stored float.
    if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return defaultValue;
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
  }
  void SetInt(std::string_view key, int value) override { Put(key, value); }
  void SetFloat(std::string_view key, float value) override { Put(key, value); }
  void SetString(std::string_view key, std::string_view value) override {
    Put(key, std::string(value));
  }
  bool HasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    // Erased by iterator because erasing by a string_view key needs C++23.
    if (it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }

 private:
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  const T* Find(std::string_view key) const {
    auto it = values_.find(key);
    // get_if gives null for another type, so a value of the wrong type looks like a missing key.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }

  // Overwriting an existing key allocates nothing for numbers; only a new key copies its name.
  void Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
      it->second = std::move(value);
    } else {
      values_.emplace(std::string(key), std::move(value));
    }
  }

  // std::less<> allows lookup by string_view without building a std::string first.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<Store> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
