#include <sqlite3.h>
#include <strings.h>

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/error.h"
#include "engine/store/cached_store.h"
#include "engine/store/sqlite_memory.h"

namespace engine {
namespace {

// Long enough to ride out a tool reading the file, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT "
    "NULL)";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Resets on every exit: a statement left unreset would keep its hold on the file.
class Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    sqlite3_reset(s_);
    // BindText passes pointers to the caller's text without a copy; clearing drops them before
    // that text can go away.
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* s_;
};

// A default-constructed string_view has a null data pointer, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // As NULL, a value would break the column's NOT NULL rule and a key would match no row.
  sqlite3_bind_text64(s, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

// Text in a number's row, as a hand-written row may hold it; all of it must be the number.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

class SqliteStore final : public CachedStore {
 public:
  explicit SqliteStore(std::string path) : path_(std::move(path)) {
    CreateParentFolders();
    UseRecyclingSqliteMemory();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path_.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) Fail(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    if (sqlite3_db_readonly(db_.get(), "main") == 1) Fail("the file is read-only");
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

    // Only reads until the file is known to be ours (or empty): another program's database is
    // refused as it was found.
    const bool empty = CheckSchema();
    std::string mode = QueryText("PRAGMA journal_mode=WAL");
    if (strcasecmp(mode.c_str(), "wal") != 0) Fail("cannot use a WAL journal (got '" + mode + "')");
    Exec("PRAGMA synchronous=NORMAL");
    if (empty) Exec(kCreateTable);

    upsert_ = Prepare(kUpsert);
    delete_ = Prepare(kDelete);
    deleteAll_ = Prepare(kDeleteAll);
    LoadAll();
  }

 protected:
  // One autocommit statement per change: on return it is in the WAL, beyond this process's reach.
  void Write(std::string_view key, const Value& value) override {
    sqlite3_stmt* s = upsert_.get();
    Use use(s);
    BindText(s, 1, key);
    if (const int64_t* i = std::get_if<int64_t>(&value)) {
      sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
      sqlite3_bind_int64(s, 3, *i);
    } else if (const double* d = std::get_if<double>(&value)) {
      sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
      // SQLite turns a NaN REAL into NULL; keep it as text so it reads back as NaN.
      if (std::isnan(*d)) {
        BindText(s, 3, "nan");
      } else {
        sqlite3_bind_double(s, 3, *d);
      }
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
      BindText(s, 3, *text);
    } else {
      return;  // never set: only loaded rows are unreadable
    }
    Step(s, key, "store");
  }

  void Erase(std::string_view key) override {
    sqlite3_stmt* s = delete_.get();
    Use use(s);
    BindText(s, 1, key);
    Step(s, key, "delete");
  }

  void EraseAll() override {
    sqlite3_stmt* s = deleteAll_.get();
    Use use(s);
    if (sqlite3_step(s) != SQLITE_DONE)
      Fail(std::string("cannot delete all settings: ") + Message());
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw FatalError("stored settings '" + path_ + "': " + what);
  }

  std::string Message() const { return sqlite3_errmsg(db_.get()); }

  void CreateParentFolders() const {
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (parent.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) Fail("cannot create folder '" + parent.string() + "': " + ec.message());
  }

  Stmt Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
      Fail(Message());
    }
    return Stmt(raw);
  }

  void Exec(const char* sql) const {
    Stmt s = Prepare(sql);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) Fail(Message());
  }

  std::string QueryText(const char* sql) const {
    Stmt s = Prepare(sql);
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) Fail(rc == SQLITE_DONE ? std::string("no answer to ") + sql : Message());
    return Text(s.get(), 0);
  }

  static std::string Text(sqlite3_stmt* s, int col) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
  }

  // True for a database with nothing in it yet. The first read of the file: this is where a
  // non-database file shows itself.
  bool CheckSchema() const {
    Stmt s = Prepare(
        "SELECT type, name FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_' ORDER BY name");
    size_t objects = 0;
    std::string settingsType, others;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      ++objects;
      std::string type = Text(s.get(), 0), name = Text(s.get(), 1);
      if (name == "settings") {
        settingsType = type;
      } else if (type == "table") {
        others += (others.empty() ? "'" : ", '") + name + "'";
      }
    }
    if (rc != SQLITE_DONE) Fail(Message());
    if (objects == 0) return true;
    if (settingsType.empty())
      Fail("not a settings database: no table 'settings'" +
           (others.empty() ? std::string() : ", only " + others));
    if (settingsType != "table") Fail("'settings' is a " + settingsType + ", not a table");
    CheckShape();
    return false;
  }

  // The table may predate this program; refuse one we would misread or corrupt.
  void CheckShape() const {
    struct Column {
      const char* name;
      const char* type;
      int pk;
    };
    constexpr std::array<Column, 3> kExpected{
        {{"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}}};
    Stmt s = Prepare("PRAGMA table_info(settings)");
    size_t n = 0;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      if (n >= kExpected.size()) Fail("table 'settings' has more columns than key, type, value");
      const Column& want = kExpected[n];
      std::string name = Text(s.get(), 1), type = Text(s.get(), 2);
      if (name != want.name || strcasecmp(type.c_str(), want.type) != 0 ||
          sqlite3_column_int(s.get(), 5) != want.pk) {
        Fail("table 'settings' has an unexpected column " + std::to_string(n) + " '" + name + " " +
             type + "'; expected (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)");
      }
      ++n;
    }
    if (rc != SQLITE_DONE) Fail(Message());
    if (n != kExpected.size()) Fail("table 'settings' lacks columns; expected key, type, value");
  }

  // Every row at once: a save holds a few hundred, and later reads never reach the file.
  void LoadAll() {
    Stmt s = Prepare("SELECT key, type, value FROM settings");
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) Keep(Text(s.get(), 0), RowValue(s.get()));
    if (rc != SQLITE_DONE) Fail("cannot read the settings: " + Message());
  }

  // The row as typed reads see it; anything this program would not have written is Unreadable.
  static Value RowValue(sqlite3_stmt* s) {
    const std::string type = Text(s, 1);
    const int storage = sqlite3_column_type(s, 2);
    if (type == "int") {
      if (storage == SQLITE_INTEGER) return sqlite3_column_int64(s, 2);
      int64_t i = 0;
      if (storage == SQLITE_TEXT && ParseWhole(Text(s, 2), i)) return i;
    } else if (type == "float") {
      if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) return sqlite3_column_double(s, 2);
      double d = 0;  // "nan" is how a NaN is kept
      if (storage == SQLITE_TEXT && ParseWhole(Text(s, 2), d)) return d;
    } else if (type == "string") {
      return Text(s, 2);
    }
    return Unreadable{};
  }

  // Any failure is fatal: a write that quietly failed would lose what the game was told was kept.
  int Step(sqlite3_stmt* s, std::string_view key, const char* action) const {
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      Fail("cannot " + std::string(action) + " setting '" + std::string(key) + "': " + Message());
    }
    return rc;
  }

  std::string path_;
  Db db_;
  Stmt upsert_, delete_, deleteAll_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) {
  return std::make_unique<SqliteStore>(path);
}

}  // namespace engine
