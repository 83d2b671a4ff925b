// The save file: rows of (key, type, value) of any storage class, as a hand, another program or
// a broken disk may leave them, or the file's bytes themselves. Opening gives a store or one
// FatalError; every typed read of every row then gives a value or its default, and the store
// still takes a write.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/store/store.h"
#include "fuzz/fuzz_support.h"
#include "kit/stored_settings_extension.h"

namespace {

namespace sse = KeltoExtension::StoredSettingsExtension;

// The schema the game creates, so that the rows, not the table, are what varies.
constexpr const char* kSchema =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)";

std::vector<std::string> WriteRows(const std::string& file, FuzzedDataProvider& in) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) __builtin_trap();
  sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings VALUES (?1, ?2, ?3)", -1, &s, nullptr);
  static const char* kTypes[] = {"int", "float", "string"};
  while (in.remaining_bytes() > 0 && keys.size() < 16) {
    keys.push_back(in.ConsumeRandomLengthString(24));
    sqlite3_bind_text(s, 1, keys.back().c_str(), -1, SQLITE_TRANSIENT);
    const std::string type = in.ConsumeBool() ? kTypes[in.ConsumeIntegralInRange(0, 2)]
                                              : in.ConsumeRandomLengthString(8);
    sqlite3_bind_text(s, 2, type.c_str(), -1, SQLITE_TRANSIENT);
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:
        sqlite3_bind_int64(s, 3, in.ConsumeIntegral<int64_t>());
        break;
      case 1:
        sqlite3_bind_double(s, 3, in.ConsumeFloatingPoint<double>());
        break;
      case 2: {
        const std::string text = in.ConsumeRandomLengthString(64);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        const std::string blob = in.ConsumeRandomLengthString(64);
        sqlite3_bind_blob(s, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        break;
      }
    }
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = (fuzz::ScratchDir() / "save.sqlite").string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((file + suffix).c_str());
  FuzzedDataProvider in(data, size);
  std::vector<std::string> keys;
  if (in.ConsumeBool()) {
    keys = WriteRows(file, in);
  } else {
    const std::vector<uint8_t> bytes = in.ConsumeRemainingBytes<uint8_t>();
    fuzz::WriteFile(file, bytes.data(), bytes.size());
    keys = {"coin", "last_time_login", "fov_seting"};
  }
  std::unique_ptr<engine::Store> store;
  try {
    store = engine::OpenSqliteStore(file);
  } catch (const engine::FatalError&) {
    return 0;
  }
  engine::Engine engine;
  engine.SetStore(store.get());
  engine::Engine::CurrentScope scope(engine);
  for (const std::string& key : keys) {
    (void)store->HasKey(key);
    (void)store->GetInt(key, 7);
    (void)store->GetFloat(key, 7);
    (void)store->GetString(key, "7");
    (void)sse::GetBool(key, true);
    const float f = sse::GetFloatIn(key, 0.5f, 0, 1);
    if (!(f >= 0 && f <= 1)) __builtin_trap();
    (void)sse::GetDateTime(key, {}).ToString();
    (void)sse::GetColor(key, {});
  }
  try {
    store->SetInt("coin", 10);
    if (store->GetInt("coin") != 10) __builtin_trap();
  } catch (const engine::FatalError&) {
    // A file damaged past SQLite's checks may refuse the write; it says so.
  }
  engine::Log::Get().Clear();
  return 0;
}
