#pragma once
// Every row of a store, held in memory and read from there. The in-memory store is only this;
// the SQLite store loads its file into one at open and writes each change through before
// keeping it, so no read goes to SQLite.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/store.h"

namespace engine {

class CachedStore : public Store {
 public:
  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) override;
  void SetInt(std::string_view key, int value) override { Put(key, int64_t{value}); }
  void SetFloat(std::string_view key, float value) override {
    Put(key, static_cast<double>(value));
  }
  void SetString(std::string_view key, std::string_view value) override {
    Put(key, std::string(value));
  }
  bool HasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 protected:
  // A row whose type or value no typed read takes; it still counts as a key.
  struct Unreadable {};
  using Value = std::variant<Unreadable, int64_t, double, std::string>;

  // Each change reaches these first; one that throws leaves the kept value as it was.
  virtual void Write(std::string_view /*key*/, const Value& /*value*/) {}
  virtual void Erase(std::string_view /*key*/) {}
  virtual void EraseAll() {}

  // Keeps a row already stored, without writing it.
  void Keep(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
  }

 private:
  void Put(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
