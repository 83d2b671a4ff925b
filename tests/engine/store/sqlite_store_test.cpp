/*
 * Runs the SQLite store on real files in a temporary folder and checks what survives closing,
 * which rows can be read, and which files are refused. RawDb opens a second connection to the same
 * file, either to plant rows and schemas or to see what the store wrote. The store loads its rows
 * when it opens, so a planted row must be in the file before the store under test is opened.
 * Several tests therefore open and drop a store first, just to create the table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// A second, independent connection, to see what actually reached the file.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    // SQLite normally hands back a handle even when opening fails, which is why the message can be
    // read from it and the destructor still closes it.
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
  }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << err;
      // SQLite allocates the message, so it must be released with its own function.
      sqlite3_free(err);
    }
  }
  // Every row, columns joined with '|'.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return rows;
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        // Column text converts numbers as well, so an integer 2 reads as "2".
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        if (c) row += '|';
        // SQL NULL comes back as a null pointer, which cannot be appended to a string. A row (1,
        // NULL) becomes "1|NULL".
        row += t ? t : "NULL";
      }
      rows.push_back(row);
    }
    // A statement left unfinalized would make sqlite3_close refuse to close the connection.
    sqlite3_finalize(s);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
 protected:
  // Must be declared before path_, whose initializer uses it.
  parkour::testing::TempDir dir_;
  std::string path_ = dir_.File("settings.sqlite");
};

std::string FatalMessage(const std::function<void()>& f) {
  try {
    f();
  } catch (const FatalError& e) {
    return e.what();
  }
  // Marks the test as failed but still returns, so the caller's checks on the message run as well.
  ADD_FAILURE() << "no FatalError";
  return "";
}

TEST_F(SqliteStoreTest, ValuesSurviveCloseAndReopen) {
  {
    // The inner scope closes this store before the file is opened again, so the values below can
    // only come from disk.
    auto store = OpenSqliteStore(path_);
    store->SetInt("coin", 250);
    store->SetFloat("fov", 62.5f);
    store->SetString("name", "runner");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = OpenSqliteStore(path_);
  EXPECT_EQ(store->GetInt("coin"), 250);
  EXPECT_EQ(store->GetFloat("fov"), 62.5f);
  EXPECT_EQ(store->GetString("name"), "runner");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqliteStoreTest, KilledWriterLosesNothingItWasToldWasStored) {
  // A separate process can end without running the store's destructor, which a scope in this
  // process could not show.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = OpenSqliteStore(path_);
    for (int i = 0; i < 50; ++i) store->SetInt("room_" + std::to_string(i), i);
    store->SetString("last", "written");
    store.release();  // no close, no checkpoint: the process just ends
    // Leaves at once; returning would carry on with the remaining tests in the child too.
    _exit(0);
  }
  int status = 0;
  // Waits until the child is gone, so the parent opens the file only after the last write and with
  // no other connection alive.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto store = OpenSqliteStore(path_);
  EXPECT_EQ(store->GetInt("room_49", -1), 49);
  EXPECT_EQ(store->GetString("last"), "written");
}

// Reads come from what the store loaded at open; writes reach the file before they return.
TEST_F(SqliteStoreTest, ReadsComeFromMemoryAndWritesReachTheFileAtOnce) {
  // The temporary store closes at the end of this statement, so the next one loads coin = 1 from
  // the file.
  OpenSqliteStore(path_)->SetInt("coin", 1);
  auto store = OpenSqliteStore(path_);
  RawDb raw(path_);
  // These changes go around the open store, which must keep answering from its memory: 1 rather
  // than 99, and no key "late".
  raw.Exec("UPDATE settings SET value = 99 WHERE key = 'coin'");
  raw.Exec("INSERT INTO settings VALUES ('late', 'int', 5)");
  EXPECT_EQ(store->GetInt("coin"), 1);
  EXPECT_FALSE(store->HasKey("late"));

  store->SetInt("coin", 2);
  store->SetString("name", "runner");
  // The store is still open here, so the value cannot have been held back until close.
  EXPECT_EQ(raw.Rows("SELECT value FROM settings WHERE key = 'coin'"),
            std::vector<std::string>{"2"});
  store->DeleteKey("name");
  EXPECT_THAT(raw.Rows("SELECT key FROM settings WHERE key = 'name'"), ::testing::IsEmpty());
  store->DeleteAll();
  EXPECT_THAT(raw.Rows("SELECT key FROM settings"), ::testing::IsEmpty());
  EXPECT_FALSE(store->HasKey("coin"));
}

// Rows written by hand or by another program: what a typed read cannot take gives its default,
// with one warning naming the key however often it is read.
TEST_F(SqliteStoreTest, RowsItCannotReadGiveTheDefaultWithOneWarning) {
  struct Case {
    const char* type;
    const char* value;  // as SQL
    int asInt;          // default -7
    float asFloat;      // default -7.5
    const char* asString;
    bool warnsAsInt, warnsAsFloat;
  };
  // Text counts as a number only if all of it parses: '42' is read, '42abc' is not. Range is
  // checked per read: 3000000000 is above INT_MAX, so the int read gives its default while the
  // float read gives 3e9, and 1e308 is too large even for a float. A type other than int, float or
  // string fails every read.
  const Case cases[] = {
      {"int", "42", 42, 42.0f, "dflt", false, false},
      {"int", "'42'", 42, 42.0f, "dflt", false, false},
      {"int", "'abc'", -7, -7.5f, "dflt", true, true},
      {"int", "'42abc'", -7, -7.5f, "dflt", true, true},
      {"int", "3000000000", -7, 3e9f, "dflt", true, false},
      {"int", "-3000000000", -7, -3e9f, "dflt", true, false},
      {"int", "1.5", -7, -7.5f, "dflt", true, true},
      {"float", "0.25", -7, 0.25f, "dflt", true, false},
      {"float", "'0.25'", -7, 0.25f, "dflt", true, false},
      {"float", "'abc'", -7, -7.5f, "dflt", true, true},
      {"float", "1e308", -7, -7.5f, "dflt", true, true},
      {"float", "'1e400'", -7, -7.5f, "dflt", true, true},
      {"float", "x'00'", -7, -7.5f, "dflt", true, true},
      {"string", "12", -7, -7.5f, "12", true, true},
      {"bool", "1", -7, -7.5f, "dflt", true, true},
      {"", "1", -7, -7.5f, "dflt", true, true},
  };
  for (const Case& c : cases) {
    const std::string row = std::string(c.type) + " " + c.value;
    SCOPED_TRACE(row);
    // Starts each case on a new file; the key 'k' left by the last case would violate the primary
    // key.
    std::filesystem::remove(path_);
    // Creates the table and closes again, ready for the raw insert.
    OpenSqliteStore(path_);
    RawDb(path_).Exec(std::string("INSERT INTO settings VALUES ('k', '") + c.type + "', " +
                      c.value + ")");
    auto store = OpenSqliteStore(path_);
    // Cleared after opening, so that only messages from the reads below are counted.
    Log::Get().Clear();
    EXPECT_TRUE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", -7), c.asInt);
    // Read a second time to show that the warning is not repeated.
    EXPECT_EQ(store->GetInt("k", -7), c.asInt);
    EXPECT_EQ(Log::Get().Count("stored setting 'k' cannot be read as an int"),
              c.warnsAsInt ? 1u : 0u);
    EXPECT_EQ(store->GetFloat("k", -7.5f), c.asFloat);
    EXPECT_EQ(store->GetString("k", "dflt"), c.asString);
    EXPECT_EQ(store->GetString("k", "dflt"), c.asString);
    // Each row fails at least one of the three reads; all of them share one warning.
    EXPECT_EQ(Log::Get().Count("stored setting 'k'"), 1u);
  }
}

// A key another program wrote with an escape sequence in it: the warning shows it escaped.
TEST_F(SqliteStoreTest, AnUnreadableRowsKeyIsEscapedInTheWarning) {
  OpenSqliteStore(path_);
  RawDb(path_).Exec("INSERT INTO settings VALUES (char(27) || '[2Jk', 'int', 'x')");
  auto store = OpenSqliteStore(path_);
  Log::Get().Clear();
  // The lookup uses the raw key, a single byte 27 followed by "[2Jk"; only the log text spells
  // that byte out.
  EXPECT_EQ(store->GetInt("\x1b[2Jk", 3), 3);
  EXPECT_EQ(Log::Get().Count("stored setting '\\x1B[2Jk' cannot be read as an int"), 1u);
}

TEST_F(SqliteStoreTest, ANanInAFloatRowReadsAsNan) {
  OpenSqliteStore(path_);
  // Planted as text because SQLite turns a NaN number into NULL, which the NOT NULL column would
  // reject.
  RawDb(path_).Exec("INSERT INTO settings VALUES ('f', 'float', 'nan')");
  EXPECT_TRUE(std::isnan(OpenSqliteStore(path_)->GetFloat("f", 1.0f)));
}

TEST_F(SqliteStoreTest, OnDiskSchemaAndJournalAreAsDocumented) {
  {
    auto store = OpenSqliteStore(path_);
    store->SetInt("i", 7);
    store->SetFloat("f", 0.25f);
    store->SetString("s", "text");
  }
  RawDb raw(path_);
  // WAL mode is recorded in the database file, so another connection sees it.
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // Each row reads name|type|notnull|pk. The value column has no declared type, hence the empty
  // field, and so SQLite keeps numbers and text as they were given. The quotes are needed because
  // NOTNULL is an SQL keyword.
  EXPECT_EQ(raw.Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('settings')"),
            (std::vector<std::string>{"key|TEXT|0|1", "type|TEXT|1|0", "value||1|0"}));
  EXPECT_EQ(
      raw.Rows("SELECT key, type, typeof(value), value FROM settings ORDER BY key"),
      (std::vector<std::string>{"f|float|real|0.25", "i|int|integer|7", "s|string|text|text"}));
}

TEST_F(SqliteStoreTest, NewOrEmptyFilesBecomeOursAndOurTablesNeighboursAreKept) {
  const std::string nested = dir_.File("a/b/c/settings.sqlite");
  const std::string empty = dir_.File("empty.sqlite");
  // Leaves a file of zero bytes, which SQLite treats as a new database. The nested path has no
  // folders yet, so opening it must create them.
  std::ofstream{empty};
  for (const std::string& path : {nested, empty}) {
    SCOPED_TRACE(path);
    OpenSqliteStore(path)->SetInt("k", 1);
    EXPECT_EQ(OpenSqliteStore(path)->GetInt("k"), 1);
  }

  {
    RawDb raw(path_);
    // This settings table has exactly the expected columns, so the file is accepted and the extra
    // table must survive.
    raw.Exec(
        "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL); "
        "CREATE TABLE extra (x); INSERT INTO extra VALUES (1)");
  }
  OpenSqliteStore(path_)->SetInt("k", 2);
  RawDb raw(path_);
  EXPECT_EQ(raw.Rows("SELECT x FROM extra"), std::vector<std::string>{"1"});
  EXPECT_EQ(raw.Rows("SELECT value FROM settings"), std::vector<std::string>{"2"});
}

TEST_F(SqliteStoreTest, UnusableFilesAreFatalAndNameThePath) {
  struct Case {
    const char* label;
    std::function<std::string(const parkour::testing::TempDir&)> make;  // returns the path to open
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"garbage bytes",
       [](const parkour::testing::TempDir& d) {
         // A full 4096 bytes without the SQLite header; an empty file would have been accepted.
         std::ofstream(d.File("garbage.sqlite")) << std::string(4096, '\x5a');
         return d.File("garbage.sqlite");
       },
       "not a database"},
      {"a folder", [](const parkour::testing::TempDir& d) { return d.path().string(); }, "unable to open"},
      {"parent is a file",
       [](const parkour::testing::TempDir& d) {
         // A regular file stands where the path needs a folder.
         std::ofstream(d.File("plain")) << "x";
         return d.File("plain/settings.sqlite");
       },
       "cannot create folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string path = c.make(dir_);
    std::string message = FatalMessage([&] { OpenSqliteStore(path); });
    EXPECT_THAT(message, HasSubstr(path));
    EXPECT_THAT(message, HasSubstr(c.reason));
  }
}

std::string Bytes(const std::string& path) {
  // Binary mode and the stream buffer iterators keep every byte, including whitespace.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Another program's database, or ours of another shape, is refused as it was found: no WAL
// switch, no table created.
TEST_F(SqliteStoreTest, ForeignDatabasesAreRefusedUntouched) {
  // The first database has no settings table at all. The others come close to the expected one but
  // lack a column, lack the primary key, rename the key, give it another type, add a column, or
  // offer a view instead of a table.
  const char* schemas[] = {
      "CREATE TABLE extra (x); INSERT INTO extra VALUES (1)",
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value)",
      "CREATE TABLE settings (key TEXT, type TEXT NOT NULL, value NOT NULL)",
      "CREATE TABLE settings (name TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)",
      "CREATE TABLE settings (key INTEGER PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)",
      "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, extra)",
      "CREATE TABLE t (key TEXT PRIMARY KEY, type TEXT, value); CREATE VIEW settings AS SELECT * "
      "FROM t",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    std::filesystem::remove(path_);
    // The temporary connection closes here, so the bytes read next are the finished file.
    RawDb(path_).Exec(schema);
    const std::string before = Bytes(path_);
    std::string message = FatalMessage([&] { OpenSqliteStore(path_); });
    EXPECT_THAT(message, HasSubstr(path_));
    EXPECT_THAT(message, HasSubstr("settings"));
    EXPECT_EQ(Bytes(path_), before);
    EXPECT_FALSE(std::filesystem::exists(path_ + "-wal"));
    // "delete" is SQLite's default journal mode, so the refused open did not switch the file to
    // WAL.
    EXPECT_EQ(RawDb(path_).Rows("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
  }
}

TEST_F(SqliteStoreTest, FailedWriteIsFatalNamesTheKeyAndLeavesTheStoreUsable) {
  auto store = OpenSqliteStore(path_);
  store->SetInt("coin", 5);
  RawDb raw(path_);
  // Makes every insert fail with a chosen message. The trigger fires on INSERT only, so the test
  // relies on SetInt using an INSERT even for a key that already exists.
  raw.Exec(
      "CREATE TRIGGER full BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'disk is full'); "
      "END");

  std::string message = FatalMessage([&] { store->SetInt("coin", 6); });
  EXPECT_THAT(message, HasSubstr("'coin'"));
  EXPECT_THAT(message, HasSubstr("disk is full"));
  EXPECT_THAT(message, HasSubstr(path_));
  // The value in memory must not run ahead of the file: after the failed write of 6 it is still 5.
  EXPECT_EQ(store->GetInt("coin"), 5);

  raw.Exec("DROP TRIGGER full");
  // The same store object writes again, so the failure left nothing behind that blocks it.
  store->SetInt("coin", 7);
  EXPECT_EQ(store->GetInt("coin"), 7);
}

}  // namespace
}  // namespace engine
