#include "game/platform/store/SqliteBackend.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>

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

class StoreFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void check(sqlite3* db, int rc, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
    throw StoreFault(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

void exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = std::string(sql) + ": " + (err ? err : sqlite3_errstr(rc));
    sqlite3_free(err);
    throw StoreFault(msg);
  }
}

class SqliteBackend final : public StoreBackend {
 public:
  explicit SqliteBackend(const std::filesystem::path& path) {
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      db_ = nullptr;
      throw StoreFault("cannot open: " + msg);
    }
    try {
      sqlite3_busy_timeout(db_, 2000);
      // Before anything writes: switching to WAL rewrites the header of a file we then refuse.
      verify();
      exec(db_, "PRAGMA journal_mode=WAL");
      // Not kept in the file: a crash of the process never corrupts under WAL with NORMAL.
      exec(db_, "PRAGMA synchronous=NORMAL");
      exec(db_, kSchema);
      check(db_, sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES (?, ?, ?)", -1,
                                    &upsert_, nullptr),
            "prepare");
    } catch (...) {
      close();
      throw;
    }
  }
  ~SqliteBackend() override { close(); }

  std::vector<std::pair<std::string, StoreValue>> loadAll() override {
    std::vector<std::pair<std::string, StoreValue>> out;
    sqlite3_stmt* st = nullptr;
    check(db_, sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM entries", -1, &st, nullptr), "prepare");
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      switch (sqlite3_column_int(st, 1)) {
        case 0: out.emplace_back(std::move(key), StoreValue(sqlite3_column_int(st, 2))); break;
        case 1: out.emplace_back(std::move(key), StoreValue(static_cast<float>(sqlite3_column_double(st, 2)))); break;
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
          out.emplace_back(std::move(key), StoreValue(std::string(text ? text : "")));
        }
      }
    }
    sqlite3_finalize(st);
    check(db_, rc, "read entries");
    return out;
  }

  void commit(const std::vector<std::pair<const std::string*, const StoreValue*>>& changed) override {
    exec(db_, "BEGIN IMMEDIATE");
    try {
      for (const auto& [key, value] : changed) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(value)) {
          sqlite3_bind_int(upsert_, 2, 0);
          sqlite3_bind_int(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(value)) {
          sqlite3_bind_int(upsert_, 2, 1);
          sqlite3_bind_double(upsert_, 3, *f);
        } else {
          const std::string& s = std::get<std::string>(*value);
          sqlite3_bind_int(upsert_, 2, 2);
          sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        check(db_, sqlite3_step(upsert_), "write entry");
      }
      sqlite3_reset(upsert_);
      exec(db_, "COMMIT");
    } catch (...) {
      sqlite3_reset(upsert_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  // A file that SQLite opens but that is damaged, or holds something other than our table,
  // is refused here so that it is moved aside rather than overwritten.
  void verify() {
    sqlite3_stmt* st = nullptr;
    check(db_, sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr), "check");
    std::string verdict;
    if (sqlite3_step(st) == SQLITE_ROW) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      verdict = t ? t : "";
    }
    sqlite3_finalize(st);
    if (verdict != "ok") throw StoreFault("damaged: " + verdict);

    check(db_, sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr),
          "schema");
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (name != "entries") {
        sqlite3_finalize(st);
        throw StoreFault("not a save file (it has a table \"" + name + "\")");
      }
    }
    sqlite3_finalize(st);
    check(db_, rc, "schema");
  }

  void close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Moves the file and its WAL companions aside; returns the new main path.
std::filesystem::path moveAside(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".corrupt-" + timestamp();
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = path;
    aside += ".corrupt-" + timestamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(path, aside);
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path from = path, to = aside;
    from += suffix;
    to += suffix;
    std::error_code ec;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
  }
  return aside;
}

}  // namespace

OpenedStore openSqliteStore(const std::filesystem::path& path, Log& log) {
  OpenedStore out;
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot make the folder of the save file " + path.string() + ": " + ec.message());
  }
  try {
    out.backend = std::make_unique<SqliteBackend>(path);
    return out;
  } catch (const StoreFault& e) {
    if (!std::filesystem::exists(path)) throw std::runtime_error("cannot create the save file " + path.string() + ": " + e.what());
    out.movedAside = moveAside(path);
    log.warning("the save file " + path.string() + " could not be used (" + e.what() + "); it was kept as " +
                out.movedAside.string() + " and the game starts with a fresh save");
  }
  out.backend = std::make_unique<SqliteBackend>(path);
  return out;
}

std::filesystem::path defaultSavePath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "viagora" / "save.db";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "viagora" / "save.db";
  return std::filesystem::path("viagora-save.db");
}

}  // namespace vg
