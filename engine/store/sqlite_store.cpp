/*
 * Stores settings as rows of key, type and value in one SQLite table. The constructor opens the
 * file, switches it to WAL, makes or checks the table and prepares five statements, which later
 * calls reuse. Getters go through Read, which hands a found row to a callback that checks the
 * stored type name; setters go through Write, which inserts or updates. A Use object resets the
 * shared statement after each such call, and a failed step ends in Fail, which throws FatalError
 * with the path. The connection is opened without a mutex, so calls from two threads must not
 * overlap.
 */
#include <sqlite3.h>
#include <strings.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/error.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// Long enough to ride out a tool reading the file, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 250;

// The value column names no type, so SQLite keeps integers, reals and text as they were bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT "
    "NULL)";
constexpr const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
// Updates the type along with the value, so a key can change from int to string.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kHas = "SELECT 1 FROM settings WHERE key = ?1";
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

// Resets on every exit: a statement left mid-result would pin an old read snapshot, so later
// reads would miss what another connection wrote.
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

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(std::string path) : path_(std::move(path)) {
    // SQLite creates a missing file but not its folders.
    CreateParentFolders();
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path_.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check because a failed open can still return a handle, which must be closed
    // and which holds the message.
    db_.reset(raw);
    if (rc != SQLITE_OK) Fail(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    // Opening for writing can fall back to read-only without an error, so that is tested here and
    // not left to the first set.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) Fail("the file is read-only");
    // Set before the statements below so that they wait for locks too.
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

    // The first read of the file: this is where a non-database file shows itself.
    std::string mode = QueryText("PRAGMA journal_mode=WAL");
    if (strcasecmp(mode.c_str(), "wal") != 0) Fail("cannot use a WAL journal (got '" + mode + "')");
    Exec("PRAGMA synchronous=NORMAL");
    // An existing table is left as it is, whatever its columns, so the check must follow; the
    // statements are prepared last because they need the table.
    Exec(kCreateTable);
    CheckShape();

    select_ = Prepare(kSelect);
    upsert_ = Prepare(kUpsert);
    has_ = Prepare(kHas);
    delete_ = Prepare(kDelete);
    deleteAll_ = Prepare(kDeleteAll);
  }

  int GetInt(std::string_view key, int defaultValue) override {
    int result = defaultValue;
    Read(key, [&](std::string_view type, sqlite3_stmt* s) {
      if (type == "int") result = static_cast<int>(sqlite3_column_int64(s, 1));
    });
    return result;
  }

  float GetFloat(std::string_view key, float defaultValue) override {
    float result = defaultValue;
    Read(key, [&](std::string_view type, sqlite3_stmt* s) {
      if (type == "int") {
        result = static_cast<float>(sqlite3_column_int64(s, 1));
      } else if (type == "float") {
        int storage = sqlite3_column_type(s, 1);
        // The column is normally REAL, and an integer is accepted as well. Text such as the stored
        // "nan" would convert to 0, so it gives NaN instead.
        result = storage == SQLITE_FLOAT || storage == SQLITE_INTEGER
                     ? static_cast<float>(sqlite3_column_double(s, 1))
                     : std::numeric_limits<float>::quiet_NaN();
      }
    });
    return result;
  }

  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    std::string result(defaultValue);
    Read(key, [&](std::string_view type, sqlite3_stmt* s) {
      if (type != "string") return;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
      result.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    });
    return result;
  }

  void SetInt(std::string_view key, int value) override {
    Write(key, "int", [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
  }

  void SetFloat(std::string_view key, float value) override {
    // SQLite turns a NaN REAL into NULL; keep it as text so it reads back as NaN.
    Write(key, "float", [&](sqlite3_stmt* s) {
      if (std::isnan(value)) {
        BindText(s, 3, "nan");
      } else {
        sqlite3_bind_double(s, 3, static_cast<double>(value));
      }
    });
  }

  void SetString(std::string_view key, std::string_view value) override {
    Write(key, "string", [&](sqlite3_stmt* s) { BindText(s, 3, value); });
  }

  bool HasKey(std::string_view key) override {
    sqlite3_stmt* s = has_.get();
    Use use(s);
    BindText(s, 1, key);
    // True for a key of any type, even one for which the getter in use would give the default.
    return Step(s, key, "read") == SQLITE_ROW;
  }

  void DeleteKey(std::string_view key) override {
    sqlite3_stmt* s = delete_.get();
    Use use(s);
    BindText(s, 1, key);
    // An absent key also ends in SQLITE_DONE, so deleting it is no error.
    Step(s, key, "delete");
  }

  void DeleteAll() override {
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
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    return text ? text : "";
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
    // table_info gives one row per column in table order: 1 is the name, 2 the declared type and 5
    // the place in the primary key, 0 for none.
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      auto text = [&](int col) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), col));
        return std::string(t ? t : "");
      };
      // Tested before kExpected is indexed, so a fourth column fails instead of reading past the
      // array.
      if (n >= kExpected.size()) Fail("table 'settings' has more columns than key, type, value");
      const Column& want = kExpected[n];
      std::string name = text(1), type = text(2);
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

  // Any failure is fatal, reads included: a read that quietly gave the default would let the
  // game write that default over real progress.
  int Step(sqlite3_stmt* s, std::string_view key, const char* action) const {
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      Fail("cannot " + std::string(action) + " setting '" + std::string(key) + "': " + Message());
    }
    return rc;
  }

  // Runs onRow at most once, since the key is unique, and not at all when it is missing, which
  // leaves the caller's default. onRow must copy what it needs: column pointers die when the
  // statement is reset on return.
  template <typename OnRow>
  void Read(std::string_view key, OnRow&& onRow) {
    sqlite3_stmt* s = select_.get();
    Use use(s);
    BindText(s, 1, key);
    if (Step(s, key, "read") != SQLITE_ROW) return;
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    onRow(std::string_view(type ? type : "", static_cast<size_t>(sqlite3_column_bytes(s, 0))), s);
  }

  // One autocommit statement per set: on return it is in the WAL, beyond this process's reach.
  template <typename BindValue>
  void Write(std::string_view key, const char* type, BindValue&& bindValue) {
    // type has to be one of the names the getters compare with: int, float or string.
    sqlite3_stmt* s = upsert_.get();
    Use use(s);
    BindText(s, 1, key);
    sqlite3_bind_text(s, 2, type, -1, SQLITE_STATIC);
    bindValue(s);
    Step(s, key, "store");
  }

  std::string path_;
  Db db_;
  // Declared after db_ so that they are destroyed first, finalizing each statement before the
  // connection closes.
  Stmt select_, upsert_, has_, delete_, deleteAll_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) {
  return std::make_unique<SqliteStore>(path);
}

}  // namespace engine
