#pragma once
// Stored settings: a persistent key-value store of ints, floats and strings. Every set is
// written through at once, so a killed process loses nothing it was told was stored; reads are
// served from memory.
//
// A stored value that a typed read cannot take (a string read as an int, an int beyond int's
// range, a float beyond float's) gives the read's default, and the first time for each key a
// warning names the key: a damaged save never stops the game.
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Store {
 public:
  virtual ~Store() = default;
  virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // For readers that check more than the type (a range, a format): the value stored under `key`
  // `what` (such as "is not a date"), so its default stands in. Warns once per key.
  void WarnUnreadable(std::string_view key, std::string_view what);

 private:
  std::set<std::string, std::less<>> warned_;
};

// The in-memory store, for tests and tools.
std::unique_ptr<Store> MakeMemoryStore();
// The SQLite store at `path` (created with its folders when missing). Throws FatalError with
// the path and SQLite's message when it cannot be opened or is not a settings database; a
// foreign database is refused before anything is written to it.
std::unique_ptr<Store> OpenSqliteStore(const std::string& path);
// `folder`/settings.sqlite under $XDG_DATA_HOME, else under ~/.local/share; the app names the
// folder (the engine knows no game).
std::string DefaultSavePath(std::string_view folder);

// The current engine's store, reached from anywhere in the game.
class Prefs {
 public:
  static Store& store();  // throws FatalError when no engine runs or it has no store

  static int GetInt(std::string_view key, int d = 0) { return store().GetInt(key, d); }
  static float GetFloat(std::string_view key, float d = 0) { return store().GetFloat(key, d); }
  static std::string GetString(std::string_view key, std::string_view d = "") {
    return store().GetString(key, d);
  }
  static void SetInt(std::string_view key, int v) { store().SetInt(key, v); }
  static void SetFloat(std::string_view key, float v) { store().SetFloat(key, v); }
  static void SetString(std::string_view key, std::string_view v) { store().SetString(key, v); }
  static bool HasKey(std::string_view key) { return store().HasKey(key); }
  static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
  static void DeleteAll() { store().DeleteAll(); }
  static void WarnUnreadable(std::string_view key, std::string_view what) {
    store().WarnUnreadable(key, what);
  }
};

}  // namespace engine
