#include "game/platform/store/SqliteBackend.h"

#include <sqlite3.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <strings.h>
#include <system_error>
#include <utility>
#include <vector>

#include "game/platform/Log.h"

namespace vg {
namespace {

// kind: 0 int, 1 float, 2 string. The kind is kept apart from SQLite's own typing so a
// float that holds a whole number still reads back as a float.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    " value NOT NULL) WITHOUT ROWID";

// The columns of that table as PRAGMA table_info gives them. A table that differs (no primary
// key, a key that may be NULL) would not keep one entry per key, so it is not our save.
struct Column {
  const char* name;
  const char* type;
  int notNull;
  int primaryKey;
};
constexpr Column kColumns[] = {{"key", "TEXT", 1, 1}, {"kind", "INTEGER", 1, 0}, {"value", "", 1, 0}};

using Rows = std::vector<std::pair<std::string, StoreValue>>;

// What a failure means for the file: only damage moves it aside.
enum class Fault { Damaged, CannotWrite, InUse, Other };

struct CodeFault {
  int code;  // primary result code
  Fault fault;
};
constexpr CodeFault kFaults[] = {
    {SQLITE_CORRUPT, Fault::Damaged},     {SQLITE_NOTADB, Fault::Damaged},     {SQLITE_FORMAT, Fault::Damaged},
    {SQLITE_ERROR, Fault::Damaged},       {SQLITE_MISMATCH, Fault::Damaged},   {SQLITE_BUSY, Fault::InUse},
    {SQLITE_LOCKED, Fault::InUse},        {SQLITE_READONLY, Fault::CannotWrite}, {SQLITE_CANTOPEN, Fault::CannotWrite},
    {SQLITE_PERM, Fault::CannotWrite},    {SQLITE_AUTH, Fault::CannotWrite},   {SQLITE_FULL, Fault::CannotWrite},
    {SQLITE_IOERR, Fault::CannotWrite},
};

Fault faultOf(int rc) {
  for (const CodeFault& f : kFaults)
    if (f.code == (rc & 0xff)) return f.fault;
  return Fault::Other;
}

class StoreFault : public std::runtime_error {
 public:
  StoreFault(Fault kind, const std::string& what) : std::runtime_error(what), fault(kind) {}
  Fault fault;
};

[[noreturn]] void fail(sqlite3* db, int rc, const std::string& what) {
  throw StoreFault(faultOf(rc), what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

void check(sqlite3* db, int rc, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) fail(db, rc, what);
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) { check(db, sqlite3_prepare_v2(db, sql, -1, &st_, nullptr), sql); }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // Whether a row came; throws on an error.
  bool step(const char* what) {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail(db_, rc, what);
    return false;
  }
  std::string text(int col) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st_, col))) : std::string();
  }
  int type(int col) const { return sqlite3_column_type(st_, col); }
  sqlite3_int64 integer(int col) const { return sqlite3_column_int64(st_, col); }
  double real(int col) const { return sqlite3_column_double(st_, col); }
  sqlite3_stmt* get() const { return st_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

// One connection to the file. Until the file is accepted it never writes: a connection that
// closes does not fold its write-ahead log into the file it is refusing.
class Connection {
 public:
  Connection(const std::string& name, int flags, std::chrono::milliseconds lockWait) {
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
      const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      throw StoreFault(faultOf(rc), "cannot open: " + msg);
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_extended_result_codes(db_, 1);
    setLockWait(lockWait);
  }
  ~Connection() {
    if (db_) sqlite3_close(db_);  // every statement is finalized by then
  }
  Connection(Connection&& o) noexcept : db_(std::exchange(o.db_, nullptr)) {}
  Connection& operator=(Connection&&) = delete;
  Connection(const Connection&) = delete;

  sqlite3* get() const { return db_; }
  void setLockWait(std::chrono::milliseconds wait) { sqlite3_busy_timeout(db_, static_cast<int>(wait.count())); }
  void accept() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr); }
  void exec(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
      std::string msg = std::string(sql) + ": " + (err ? err : sqlite3_errstr(rc));
      sqlite3_free(err);
      throw StoreFault(faultOf(rc), msg);
    }
  }

 private:
  sqlite3* db_ = nullptr;
};

[[noreturn]] void damaged(const std::string& what) { throw StoreFault(Fault::Damaged, what); }

void checkColumns(sqlite3* db) {
  Statement st(db, "PRAGMA table_info(entries)");
  std::size_t n = 0;
  while (st.step("read the columns")) {
    const std::string name = st.text(1), type = st.text(2);
    const int notNull = static_cast<int>(st.integer(3)), pk = static_cast<int>(st.integer(5));
    const Column* want = n < std::size(kColumns) ? &kColumns[n] : nullptr;
    if (!want || name != want->name || strcasecmp(type.c_str(), want->type) != 0 || notNull != want->notNull ||
        (pk != 0) != (want->primaryKey != 0))
      damaged("not a save file (its table's column \"" + name + "\" is not as a save has it)");
    ++n;
  }
  if (n != std::size(kColumns)) damaged("not a save file (its table lacks columns)");
}

float floatOf(double d) {
  // Out of a float's range is infinity, not an undefined conversion.
  if (d > FLT_MAX) return INFINITY;
  if (d < -FLT_MAX) return -INFINITY;
  return static_cast<float>(d);
}

Rows readEntries(sqlite3* db) {
  Rows out;
  Statement st(db, "SELECT key, kind, value FROM entries");
  while (st.step("read the entries")) {
    if (st.type(0) != SQLITE_TEXT) damaged("an entry has no key");
    std::string key = st.text(0);
    const int valueType = st.type(2);
    const sqlite3_int64 kind = st.type(1) == SQLITE_INTEGER ? st.integer(1) : -1;
    if (kind == 0 && valueType == SQLITE_INTEGER && st.integer(2) >= INT_MIN && st.integer(2) <= INT_MAX)
      out.emplace_back(std::move(key), StoreValue(static_cast<int>(st.integer(2))));
    else if (kind == 1 && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER))
      out.emplace_back(std::move(key), StoreValue(floatOf(st.real(2))));
    else if (kind == 2 && valueType == SQLITE_TEXT)
      out.emplace_back(std::move(key), StoreValue(st.text(2)));
    else
      damaged("the entry \"" + key + "\" does not hold a value of its kind");
  }
  return out;
}

// Reads a file without writing to it: its entries if it is a sound save (none if it has no
// table yet); throws a StoreFault saying what it is otherwise.
Rows readSoundFile(sqlite3* db) {
  {
    Statement st(db, "PRAGMA quick_check");
    if (!st.step("check")) damaged("damaged: the check gave no verdict");
    if (const std::string verdict = st.text(0); verdict != "ok") damaged("damaged: " + verdict);
  }
  bool hasTable = false;
  {
    Statement st(db, "SELECT type, name FROM sqlite_schema");
    while (st.step("read the schema")) {
      const std::string type = st.text(0), name = st.text(1);
      if (type == "table" && name == "entries")
        hasTable = true;
      else if (!(type == "index" && name.rfind("sqlite_autoindex_entries", 0) == 0))
        damaged("not a save file (it has a " + type + " \"" + name + "\")");
    }
  }
  if (!hasTable) return {};
  checkColumns(db);
  return readEntries(db);
}

class SqliteBackend final : public StoreBackend {
 public:
  // Opens the file for play: read and checked first, then switched to WAL and made writable.
  SqliteBackend(const std::filesystem::path& path, std::chrono::milliseconds lockWait)
      : db_(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, lockWait) {
    if (sqlite3_db_readonly(db_.get(), "main") == 1) throw StoreFault(Fault::CannotWrite, "the file is read-only");
    rows_ = readSoundFile(db_.get());
    {
      Statement mode(db_.get(), "PRAGMA journal_mode=WAL");
      if (!mode.step("switch to WAL") || mode.text(0) != "wal")
        throw StoreFault(Fault::CannotWrite, "its write-ahead log cannot be made");
    }
    // Not kept in the file: a crash of the process never corrupts under WAL with NORMAL.
    db_.exec("PRAGMA synchronous=NORMAL");
    db_.exec(kSchema);
    // Takes the write lock once: a file that is locked or cannot be written is known now.
    db_.exec("BEGIN IMMEDIATE");
    db_.exec("ROLLBACK");
    upsert_ = std::make_unique<Statement>(db_.get(), "INSERT OR REPLACE INTO entries(key, kind, value) VALUES (?, ?, ?)");
    db_.accept();
    db_.setLockWait(std::chrono::milliseconds(0));  // a frame never waits on the disk
  }
  ~SqliteBackend() override { upsert_.reset(); }

  Rows loadAll() override { return std::move(rows_); }

  void setLockWait(std::chrono::milliseconds wait) override { db_.setLockWait(wait); }

  void commit(const std::vector<std::pair<const std::string*, const StoreValue*>>& changed) override {
    sqlite3* db = db_.get();
    sqlite3_stmt* up = upsert_->get();
    db_.exec("BEGIN IMMEDIATE");
    try {
      for (const auto& [key, value] : changed) {
        sqlite3_reset(up);
        sqlite3_bind_text(up, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(value)) {
          sqlite3_bind_int(up, 2, 0);
          sqlite3_bind_int(up, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
          sqlite3_bind_int(up, 2, 1);
          sqlite3_bind_double(up, 3, *f);
        } else {
          const std::string& s = std::get<std::string>(*value);
          sqlite3_bind_int(up, 2, 2);
          sqlite3_bind_text(up, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        check(db, sqlite3_step(up), ("write the entry \"" + *key + "\"").c_str());
      }
      sqlite3_reset(up);
      db_.exec("COMMIT");
    } catch (...) {
      sqlite3_reset(up);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  Connection db_;
  std::unique_ptr<Statement> upsert_;
  Rows rows_;
};

// A save played in memory: what the file held, and commits that go nowhere.
class MemoryBackend final : public StoreBackend {
 public:
  explicit MemoryBackend(Rows rows) : rows_(std::move(rows)) {}
  Rows loadAll() override { return std::move(rows_); }
  void commit(const std::vector<std::pair<const std::string*, const StoreValue*>>&) override {}

 private:
  Rows rows_;
};

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::filesystem::path withSuffix(std::filesystem::path p, const std::string& suffix) { return p += suffix; }

// Moves the file and its WAL companions aside; returns the new main path, or empty with `ec`.
std::filesystem::path moveAside(const std::filesystem::path& path, std::error_code& ec) {
  std::filesystem::path aside = withSuffix(path, ".corrupt-" + timestamp());
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = withSuffix(path, ".corrupt-" + timestamp() + "-" + std::to_string(n));
  std::filesystem::rename(path, aside, ec);
  if (ec) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    const auto from = withSuffix(path, suffix);
    if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, withSuffix(aside, suffix), ignored);
  }
  return aside;
}

// A file name as an SQLite URI path.
std::string uriOf(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char c : std::filesystem::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Reads a file that cannot be written. A WAL file in a read-only folder cannot even be read
// the usual way (its companions cannot be made); without a write-ahead log beside it, all of
// it is in the file and it is read as unchanging.
Rows readReadOnly(const std::filesystem::path& path, std::chrono::milliseconds lockWait) {
  try {
    Connection db(path.string(), SQLITE_OPEN_READONLY, lockWait);
    return readSoundFile(db.get());
  } catch (const StoreFault& e) {
    std::error_code ec;
    if (e.fault != Fault::CannotWrite || std::filesystem::exists(withSuffix(path, "-wal"), ec)) throw;
  }
  Connection db(uriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, lockWait);
  return readSoundFile(db.get());
}

std::string inUseText(const std::filesystem::path& path, const char* why) {
  return "the save file " + path.string() + " is in use by another program (is the game already running?): " + why +
         "; close it and start again";
}

OpenedStore inMemory(const std::filesystem::path& path, Log& log, const std::string& why, Rows rows) {
  OpenedStore out;
  out.notSaved = "the save file " + path.string() + " cannot be written (" + why + "): the game is played without saving";
  log.warning(out.notSaved);
  out.backend = std::make_unique<MemoryBackend>(std::move(rows));
  return out;
}

// The save cannot be written: plays on what it holds, or fresh if it cannot be read either.
OpenedStore playReadOnly(const std::filesystem::path& path, Log& log, const std::string& why,
                         std::chrono::milliseconds lockWait) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return inMemory(path, log, why, {});
  try {
    return inMemory(path, log, why, readReadOnly(path, lockWait));
  } catch (const StoreFault& e) {
    if (e.fault == Fault::InUse) throw SaveInUse(inUseText(path, e.what()));
    const char* what = e.fault == Fault::Damaged ? "; it is not a sound save, and it stays where it is: " : "; nor read: ";
    return inMemory(path, log, why + what + e.what(), {});
  }
}

}  // namespace

OpenedStore openSqliteStore(const std::filesystem::path& path, Log& log, std::chrono::milliseconds lockWait) {
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return inMemory(path, log, "its folder cannot be made: " + ec.message(), {});
  }
  OpenedStore out;
  try {
    out.backend = std::make_unique<SqliteBackend>(path, lockWait);
    return out;
  } catch (const StoreFault& e) {
    std::error_code ec;
    switch (e.fault) {
      case Fault::InUse: throw SaveInUse(inUseText(path, e.what()));
      case Fault::CannotWrite: return playReadOnly(path, log, e.what(), lockWait);
      case Fault::Other: throw std::runtime_error("the save file " + path.string() + " cannot be opened: " + e.what());
      case Fault::Damaged: break;
    }
    if (!std::filesystem::exists(path, ec))
      throw std::runtime_error("cannot create the save file " + path.string() + ": " + e.what());
    out.movedAside = moveAside(path, ec);
    if (out.movedAside.empty())
      return inMemory(path, log, std::string(e.what()) + ", and it cannot be moved aside: " + ec.message(), {});
    log.warning("the save file " + path.string() + " could not be used (" + e.what() + "); it was kept as " +
                out.movedAside.string() + " and the game starts with a fresh save");
  }
  try {
    out.backend = std::make_unique<SqliteBackend>(path, lockWait);
  } catch (const StoreFault& e) {
    throw std::runtime_error("cannot create the save file " + path.string() + ": " + e.what());
  }
  return out;
}

std::filesystem::path defaultSavePath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "viagora" / "save.db";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "viagora" / "save.db";
  return std::filesystem::path("viagora-save.db");
}

}  // namespace vg
