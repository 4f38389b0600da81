// The key-value store, alone and over its SQLite file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <limits>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/store/SqliteBackend.h"

namespace {

namespace fs = std::filesystem;
using Clock = vg::KeyValueStore::Clock;

// Records every batch it is given; can be told to fail the next commit.
class RecordingBackend final : public vg::StoreBackend {
 public:
  // The store takes ownership of its backend, so what the test wants to see or switch lives out
  // here. Declare it before the store, so that it is destroyed after the backend that refers to
  // it.
  struct Shared {
    std::vector<std::vector<std::pair<std::string, vg::StoreValue>>> batches;
    bool failNext = false;
  };
  explicit RecordingBackend(Shared& s) : s_(s) {}
  std::vector<std::pair<std::string, vg::StoreValue>> loadAll() override { return {}; }
  void commit(const std::vector<std::pair<const std::string*, const vg::StoreValue*>>& changed) override {
    // The flag is cleared before the throw, so exactly one commit fails and the next goes through.
    // The failed batch is not recorded.
    if (s_.failNext) {
      s_.failNext = false;
      throw std::runtime_error("disk full");
    }
    auto& batch = s_.batches.emplace_back();
    // The batch arrives as pointers to keys and values, so both are copied here. Later writes to
    // the store then cannot change what a recorded batch shows.
    for (auto [k, v] : changed) batch.emplace_back(*k, *v);
  }

 private:
  Shared& s_;
};

// There is no conversion between types: the int 7 read as a float gives the caller's default, -1,
// and not 7.0. A key that exists with another type therefore looks the same as an absent one to a
// getter, and only hasKey tells them apart.
TEST(StoreTest, AnEntryReadWithAnotherTypeReadsAsAbsent) {
  vg::KeyValueStore store;
  store.setInt("i", 7);
  store.setFloat("f", 2.5f);
  store.setString("s", "texto");
  EXPECT_EQ(store.getInt("i"), 7);
  EXPECT_EQ(store.getFloat("i", -1), -1.0f);
  EXPECT_EQ(store.getString("i", "none"), "none");
  EXPECT_EQ(store.getInt("f", -1), -1);
  EXPECT_EQ(store.getString("f"), "");
  EXPECT_EQ(store.getInt("s", 3), 3);
  EXPECT_EQ(store.getFloat("s", 3), 3.0f);
  EXPECT_EQ(store.getInt("absent", 9), 9);
  EXPECT_TRUE(store.hasKey("s"));
  EXPECT_FALSE(store.hasKey("absent"));

  store.setFloat("i", 1.0f);  // a new type replaces the old
  EXPECT_EQ(store.getInt("i", -1), -1);
  EXPECT_EQ(store.getFloat("i"), 1.0f);
}

// A change is counted per key and judged against the value held, type included. Money goes 100
// then 150 before the first commit and is one entry beside car, so two are pending.
TEST(StoreTest, OnlyChangedValuesArePending) {
  RecordingBackend::Shared shared;
  vg::KeyValueStore store(std::make_unique<RecordingBackend>(shared));
  store.setFloat("money", 100);
  store.setInt("car", 2);
  store.setFloat("money", 150);  // twice before a commit: one entry
  EXPECT_EQ(store.pendingChanges(), 2u);
  store.flush();
  ASSERT_EQ(shared.batches.size(), 1u);
  EXPECT_EQ(shared.batches[0].size(), 2u);

  store.setFloat("money", 150);
  store.setInt("car", 2);
  EXPECT_EQ(store.pendingChanges(), 0u) << "writing the stored value again changes nothing";
  store.setInt("money", 150);
  EXPECT_EQ(store.pendingChanges(), 1u) << "the same number as another type is a change";
  // The first flush commits the int that replaced the float, the second finds nothing pending.
  // With the batch from before that makes two, not three.
  store.flush();
  store.flush();
  EXPECT_EQ(shared.batches.size(), 2u) << "nothing to commit, no commit";
}

TEST(StoreTest, TickCommitsAtMostEveryQuarterSecond) {
  RecordingBackend::Shared shared;
  vg::KeyValueStore store(std::make_unique<RecordingBackend>(shared));
  // The store is given its time as an argument, so the test moves the clock by adding to t0 and
  // never has to sleep.
  const Clock::time_point t0 = Clock::now();
  using std::chrono::milliseconds;
  struct Step {
    int ms;
    bool write;
    std::size_t commits;  // after this tick
  };
  // Commits fall at 0, 250, 500 and 2001 ms. The write at 400 waits because the last commit was
  // only 150 ms earlier, and it goes out at 500 together with that step's own write.
  const Step steps[] = {
      {0, true, 1},     // the first change goes at once
      {100, true, 1},   // too soon
      {249, true, 1},   // still too soon
      {250, false, 2},  // 250 ms after the last commit: everything pending
      {300, false, 2},  // nothing pending
      {400, true, 2},
      {500, true, 3},
      {2000, false, 3},
      {2001, true, 4},  // a quiet while: the next change goes at the next tick
  };
  int n = 0;
  for (const Step& s : steps) {
    // Each write needs a new number, since writing the value already held would leave nothing
    // pending.
    if (s.write) store.setInt("k", ++n);
    store.tick(t0 + milliseconds(s.ms));
    EXPECT_EQ(shared.batches.size(), s.commits) << "at " << s.ms << " ms";
  }
  // Six steps write, so n ends at 6, and the last batch must carry that newest value and not an
  // earlier one that was waiting.
  EXPECT_EQ(std::get<int>(shared.batches.back().back().second), n);
}

TEST(StoreTest, AFailedCommitKeepsTheChangesForTheNextOne) {
  RecordingBackend::Shared shared;
  vg::KeyValueStore store(std::make_unique<RecordingBackend>(shared));
  store.setInt("a", 1);
  shared.failNext = true;
  // flush passes the backend's exception on to its caller. The entry must still be pending
  // afterwards, so that the next flush carries both "a" and "b".
  EXPECT_THROW(store.flush(), std::runtime_error);
  EXPECT_EQ(store.pendingChanges(), 1u);
  store.setInt("b", 2);
  store.flush();
  ASSERT_EQ(shared.batches.size(), 1u);
  EXPECT_EQ(shared.batches[0].size(), 2u);
  EXPECT_EQ(store.pendingChanges(), 0u);
}

// Fails every commit while told to, counting the tries.
class FlakyBackend final : public vg::StoreBackend {
 public:
  // Unlike the one-shot failure above, this one lasts until the test clears it. Tries are counted
  // before the throw, so failed ones are included.
  struct Shared {
    bool failing = true;
    int tries = 0;
    std::size_t committed = 0;
  };
  explicit FlakyBackend(Shared& s) : s_(s) {}
  std::vector<std::pair<std::string, vg::StoreValue>> loadAll() override { return {}; }
  void commit(const std::vector<std::pair<const std::string*, const vg::StoreValue*>>& changed) override {
    ++s_.tries;
    if (s_.failing) throw std::runtime_error("disk full");
    s_.committed += changed.size();
  }

 private:
  Shared& s_;
};

std::size_t linesWith(const vg::Log& log, vg::LogLevel level, const std::string& needle) {
  std::size_t n = 0;
  // The comparison is a bool, so each line that has both the level and the text adds one.
  for (const auto& l : log.lines()) n += l.level == level && l.text.find(needle) != std::string::npos;
  return n;
}

// The waits between tries must grow while commits fail, and save() must not get round them. A try
// every 250 ms would make about 80 in these twenty seconds; the test allows 4 to 10.
TEST(StoreTest, AFailingCommitIsTriedAgainOnTheClockLessAndLessOftenAndSaidOnce) {
  FlakyBackend::Shared shared;
  vg::Log log;
  vg::KeyValueStore store(std::make_unique<FlakyBackend>(shared), &log);
  const Clock::time_point t0 = Clock::now();
  using std::chrono::milliseconds;
  // Twenty seconds of frames at 60 per second, every one of them changing money and asking
  // for "write to disk at once".
  int frame = 0;
  for (; frame < 1200; ++frame) {
    // A new number every frame keeps the one key pending the whole time, so tick and save both
    // have a reason to commit at each of the 1200 frames.
    store.setInt("money", frame);
    const auto now = t0 + milliseconds(frame * 1000 / 60);
    store.tick(now);
    store.save();
  }
  EXPECT_GE(shared.tries, 4) << "it keeps trying";
  EXPECT_LE(shared.tries, 10) << "not at every frame";
  EXPECT_TRUE(store.commitFailing());
  EXPECT_EQ(store.commitError(), "disk full");
  // 1200 writes to one key are still a single pending change, holding the newest value.
  EXPECT_EQ(store.pendingChanges(), 1u);
  EXPECT_EQ(linesWith(log, vg::LogLevel::Error, "disk full"), 1u) << "said once";

  shared.failing = false;  // room on the disk again: the next try on the clock gets through
  const int triesBefore = shared.tries;
  // The frame number goes on from the loop above so that the clock never steps back. Up to 540
  // more frames, nine seconds, leave room for the longest wait reached so far, and only tick is
  // called, so the clock alone must bring the retry.
  for (int i = 0; i < 60 * 9 && store.pendingChanges() > 0; ++i, ++frame)
    store.tick(t0 + milliseconds(frame * 1000 / 60));
  EXPECT_EQ(store.pendingChanges(), 0u);
  // Exactly one more try: the first one after the disk has room must succeed and carry everything
  // pending.
  EXPECT_EQ(shared.tries, triesBefore + 1);
  EXPECT_FALSE(store.commitFailing());
  EXPECT_EQ(linesWith(log, vg::LogLevel::Info, "written again"), 1u);
}

// Each test gets a folder of its own, so the save, its side files and anything moved aside can be
// listed and compared without other tests getting in the way.
class SqliteStoreTest : public ::testing::Test {
 protected:
  SqliteStoreTest() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/vg-store-XXXXXX";
    dir = mkdtemp(pattern);
    path = dir / "save.db";
  }
  ~SqliteStoreTest() override { fs::remove_all(dir); }

  // Notes where the old file went, or an empty path if it stayed, so lastMovedAside speaks of the
  // latest open() only. The store gets no log here; tests that look for the store's own messages
  // build it themselves.
  vg::KeyValueStore open() {
    vg::OpenedStore opened = vg::openSqliteStore(path, log);
    lastMovedAside = opened.movedAside;
    return vg::KeyValueStore(std::move(opened.backend));
  }
  static std::string bytesOf(const fs::path& p) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The ASSERT macros return from the function they stand in, which is why this one returns void.
  void foreignDatabase(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  // Another program's connection to the save.
  struct Other {
    // The connection lives as long as the object, and closing it also rolls back a transaction
    // left open. exec returns SQLite's result code so that a test can assert its setup worked.
    explicit Other(const fs::path& p) { sqlite3_open(p.c_str(), &db); }
    ~Other() { sqlite3_close(db); }
    int exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3* db = nullptr;
  };
  // The store is local, so it is gone before the caller reads the file, changes its rights or
  // locks it.
  void writeMoney(float money) {
    vg::OpenedStore opened = vg::openSqliteStore(path, log);
    vg::KeyValueStore store(std::move(opened.backend));
    store.setFloat("Dinheiro", money);
    store.flush();
  }
  std::vector<fs::path> filesInDir() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    // A directory is listed in no fixed order, so the names are sorted to let two listings be
    // compared.
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir, path, lastMovedAside;
  vg::Log log;
};

TEST_F(SqliteStoreTest, ANonFiniteFloatIsRefusedAndEveryOtherEntryStillSaves) {
  // All three values that are not finite take the same path. The folder and the log start anew for
  // each, so the count of one error line holds per value.
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY}) {
    SCOPED_TRACE(bad);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log = vg::Log();
    {
      vg::KeyValueStore store(vg::openSqliteStore(path, log).backend, &log);
      store.setFloat("Dinheiro", 100);
      store.flush();
      // Thirty refused writes in a row must give one log line, not thirty.
      for (int frame = 0; frame < 30; ++frame) store.setFloat("Dinheiro", bad);  // as the game writes it, every frame
      store.setInt("car", 3);
      EXPECT_NO_THROW(store.flush());
      // The refusal happens at the write, not at the commit: memory still holds 100, and the flush
      // that follows has only car to save.
      EXPECT_EQ(store.getFloat("Dinheiro"), 100.0f) << "the refused write leaves the entry as it was";
    }
    EXPECT_EQ(linesWith(log, vg::LogLevel::Error, "\"Dinheiro\""), 1u) << "one error line, naming the key";
    auto store = open();
    EXPECT_EQ(store.getFloat("Dinheiro", -1), 100.0f);
    EXPECT_EQ(store.getInt("car"), 3);
  }
}

TEST_F(SqliteStoreTest, AFloatInTheFileBeyondAnyFloatIsClampedWithAWarning) {
  writeMoney(100);
  {
    Other other(path);
    // 1e308 fits a double but is far above the largest float, about 3.4e38. -9e999 is beyond a
    // double too, and SQLite reads it as minus infinity. Both must end at the nearest float limit.
    ASSERT_EQ(other.exec("INSERT INTO entries(key, kind, value) VALUES ('big', 1, 1e308), ('small', 1, -9e999)"), SQLITE_OK);
  }
  vg::KeyValueStore store(vg::openSqliteStore(path, log).backend, &log);
  EXPECT_EQ(store.getFloat("big"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.getFloat("small"), std::numeric_limits<float>::lowest());
  EXPECT_EQ(store.getFloat("Dinheiro"), 100.0f);
  // Each clamped entry has a warning of its own that names the key. The text says infinity even
  // for 1e308, which has no finite float.
  EXPECT_EQ(linesWith(log, vg::LogLevel::Warning, "\"big\" holds infinity"), 1u);
  EXPECT_EQ(linesWith(log, vg::LogLevel::Warning, "\"small\" holds -infinity"), 1u);
}

TEST_F(SqliteStoreTest, ALockHeldByAnotherProgramNeverHoldsUpAFrame) {
  vg::KeyValueStore store(vg::openSqliteStore(path, log).backend, &log);
  Other other(path);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so the store's
  // commit cannot start.
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  const Clock::time_point t0 = Clock::now();
  store.setInt("car", 3);
  // Real time is measured here, while tick is given t0. Both ways to commit, tick and save, must
  // together return within 200 ms though the lock is still held.
  const auto before = Clock::now();
  store.tick(t0);
  store.save();
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(200)) << "the frame waited on the lock";
  EXPECT_EQ(store.pendingChanges(), 1u);
  EXPECT_TRUE(store.commitFailing());

  ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
  // One commit interval after the first failure is already enough for a retry, so a lock held
  // briefly costs little.
  store.tick(t0 + vg::KeyValueStore::kCommitInterval);
  EXPECT_EQ(store.pendingChanges(), 0u) << "tried again on the clock";
  // Opens the file a second time while the first store is alive, so the 3 comes from the file and
  // not from that store's memory.
  EXPECT_EQ(open().getInt("car"), 3);
}

TEST_F(SqliteStoreTest, ALockedSaveAtStartIsInUseNeverDamage) {
  struct Case {
    const char* what;
    const char* mode;  // of the file
    const char* lock;  // what the other program holds
  };
  const Case cases[] = {
      {"a save whose writer is in the middle of a commit", "PRAGMA journal_mode=WAL", "BEGIN IMMEDIATE"},
      {"a save in rollback mode locked whole", "PRAGMA journal_mode=DELETE",
       "BEGIN EXCLUSIVE; INSERT INTO entries VALUES ('x', 0, 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeMoney(1234);
    Other other(path);
    ASSERT_EQ(other.exec(c.mode), SQLITE_OK);
    // Taken after the journal mode is set, because changing it rewrites bytes in the database
    // header and would look like a change made by the store.
    const std::string bytes = bytesOf(path);
    ASSERT_EQ(other.exec(c.lock), SQLITE_OK);
    // Listed once the lock is held, since the other program's transaction may itself put journal
    // files beside the save.
    const std::vector<fs::path> files = filesInDir();
    try {
      vg::openSqliteStore(path, log, std::chrono::milliseconds(50));
      ADD_FAILURE() << "a locked save was opened";
    } catch (const vg::SaveInUse& e) {
      EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(filesInDir(), files) << "nothing moved aside";
    // Dropping the other transaction, with its uncommitted row in the second case, must leave the
    // bytes as they were. After that the same save opens normally, with its money.
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    EXPECT_TRUE(bytesOf(path) == bytes);
    auto store = open();
    EXPECT_TRUE(lastMovedAside.empty());
    EXPECT_EQ(store.getFloat("Dinheiro"), 1234.0f);
  }
}

// Saves made by hand or by another program: each is moved aside exactly as it was, its
// write-ahead log too, and the game starts fresh (without leaking a connection on the way).
TEST_F(SqliteStoreTest, ASaveThatIsNotOursIsMovedAsideByteForByte) {
  // The cases built on this start from a well-formed entries table and add a single fault each: a
  // value of the wrong kind, an unknown kind, a trigger or a further table.
  const std::string table = "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;";
  struct Case {
    const char* what;
    std::string sql;
    bool wal = false;  // the file keeps a write-ahead log beside it
  };
  const Case cases[] = {
      {"a NULL key", "CREATE TABLE entries(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL);"
                     "INSERT INTO entries VALUES (NULL, 1, 5.0), ('Dinheiro', 1, 7.0);"},
      {"no primary key", "CREATE TABLE entries(key TEXT NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
                         "INSERT INTO entries VALUES ('Dinheiro', 1, 100.0), ('Dinheiro', 1, 5.0);"},
      {"a column of another type", "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL);"},
      {"a missing column", "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL);"},
      {"a value not of its kind", table + "INSERT INTO entries VALUES ('Dinheiro', 0, 'muito');"},
      {"a kind no save has", table + "INSERT INTO entries VALUES ('Dinheiro', 7, 1);"},
      {"a trigger", table + "CREATE TRIGGER t BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"},
      {"a foreign table still in the write-ahead log",
       "PRAGMA journal_mode=WAL;" + table + "INSERT INTO entries VALUES ('Dinheiro', 1, 9.0); CREATE TABLE extra(x);",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      // Closing the last connection normally folds the write-ahead log into the database and
      // deletes it. This setting prevents that, so the foreign table is still only in the log when
      // the store opens the save.
      if (c.wal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      ASSERT_EQ(sqlite3_exec(db, c.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
      sqlite3_close(db);
    }
    fs::path wal = path;
    // += joins the text straight onto the file name, giving "save.db-wal"; the / operator would
    // make a path inside a folder.
    wal += "-wal";
    // Checks the setup in both directions: the log is there in the case that needs it and absent
    // in the others.
    ASSERT_EQ(fs::exists(wal), c.wal);
    const std::string before = bytesOf(path), walBefore = c.wal ? bytesOf(wal) : "";
    {
      auto store = open();
      ASSERT_FALSE(lastMovedAside.empty());
      EXPECT_EQ(store.size(), 0u);
    }
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
    EXPECT_TRUE(bytesOf(lastMovedAside) == before) << "the file was changed before it was moved aside";
    if (c.wal) {
      fs::path walAside = lastMovedAside;
      // SQLite finds a log by the database's name plus "-wal", so the moved log must follow the
      // new name or its contents would be lost to whoever opens the moved save.
      walAside += "-wal";
      EXPECT_TRUE(bytesOf(walAside) == walBefore) << "its write-ahead log was folded in or changed";
    }
    // The log is not cleared between cases, so the last line is the one that belongs to this open.
    EXPECT_EQ(log.lines().back().level, vg::LogLevel::Warning);
    EXPECT_NE(log.lines().back().text.find(lastMovedAside.string()), std::string::npos);
  }
}

// A save that cannot be written (as a player without the rights to it would find it) is
// played in memory with what it holds, with a warning, and never moved aside.
TEST_F(SqliteStoreTest, ASaveThatCannotBeWrittenIsPlayedInMemoryAndNeverMovedAside) {
  struct Case {
    const char* what;
    mode_t dirMode, fileMode;
  };
  // In the first case the file may be written but nothing can be created beside it; in the second
  // the folder is open and only the file is read-only. The open modes also let the other user the
  // child becomes reach the save.
  const Case cases[] = {{"a read-only folder", 0555, 0666}, {"a read-only file", 0777, 0444}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeMoney(1234);
    const std::string before = bytesOf(path);
    chmod(path.c_str(), c.fileMode);
    chmod(dir.c_str(), c.dirMode);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // A process that gives up root cannot take it back, so the switch of user happens in a child.
    // Its gtest failures would not reach the parent, so it sends its findings as text through the
    // pipe.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Root may write anywhere: the player is somebody else.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
      std::ostringstream report;
      try {
        vg::Log childLog;
        vg::OpenedStore opened = vg::openSqliteStore(path, childLog);
        // Both results are copied out before the backend is moved into the store.
        const std::string notSaved = opened.notSaved;
        const bool moved = !opened.movedAside.empty();
        vg::KeyValueStore store(std::move(opened.backend), &childLog);
        report << "money " << store.getFloat("Dinheiro", -1) << "\n";
        store.setFloat("Dinheiro", 5);
        store.flush();
        report
               << "moved " << moved << "\n"
               << "warned " << (!childLog.lines().empty() && childLog.lines()[0].level == vg::LogLevel::Warning &&
                               childLog.lines()[0].text == notSaved && notSaved.find(path.string()) != std::string::npos)
               << "\n";
        // Opens the file again after 5 was set and flushed. Reading 1234 shows that the new value
        // stayed in memory.
        vg::KeyValueStore again(vg::openSqliteStore(path, childLog).backend);
        report << "kept " << again.getFloat("Dinheiro") << "\n";
      } catch (const std::exception& e) {
        report << "threw " << e.what() << "\n";
      }
      const std::string text = report.str();
      // _exit skips the destructors, so the child does not run the fixture's cleanup or the rest
      // of the tests. Code 3 means the user could not be changed, 4 that the report was not
      // written in full.
      _exit(write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 4);
    }
    // The parent must close its own writing end, or the read loop below would never see the end of
    // the pipe.
    close(fds[1]);
    std::string got;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Gives the folder its rights back before anything is compared, since the cleanup must be able
    // to delete from it.
    chmod(dir.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(got, "money 1234\nmoved 0\nwarned 1\nkept 1234\n");
    EXPECT_TRUE(bytesOf(path) == before) << "the save that cannot be written was changed";
    for (const auto& f : filesInDir()) EXPECT_EQ(f.string().find("corrupt"), std::string::npos) << f;
  }
}

// The inner scope drops the first store, so what is read afterwards comes from the file. Five
// entries are expected, which leaves out the unflushed one.
TEST_F(SqliteStoreTest, ValuesOfEachTypeSurviveAReopen) {
  {
    auto store = open();
    EXPECT_EQ(store.size(), 0u);
    store.setInt("int", -42);
    store.setFloat("float", 3.25f);
    store.setFloat("whole float", 2.0f);
    store.setString("text", "Olá, \"mundo\"");
    store.setString("empty", "");
    store.flush();
    store.setInt("unflushed", 1);  // not committed: lost with the process
  }
  auto store = open();
  EXPECT_TRUE(lastMovedAside.empty());
  EXPECT_EQ(store.size(), 5u);
  EXPECT_EQ(store.getInt("int"), -42);
  EXPECT_EQ(store.getFloat("float"), 3.25f);
  // 2.0 is the value easiest to mistake for the int 2, so it is read both ways: as a float it is
  // found, as an int it is absent.
  EXPECT_EQ(store.getFloat("whole float", -1), 2.0f) << "a whole float still reads back as a float";
  EXPECT_EQ(store.getInt("whole float", -1), -1);
  EXPECT_EQ(store.getString("text"), "Olá, \"mundo\"");
  // getString gives "" for an absent key as well, so only hasKey shows that the empty text was
  // really saved.
  EXPECT_TRUE(store.hasKey("empty"));
  EXPECT_FALSE(store.hasKey("unflushed"));
  EXPECT_EQ(store.pendingChanges(), 0u) << "loaded entries are not changes";

  store.setInt("int", 5);
  store.flush();
  EXPECT_EQ(open().getInt("int"), 5);
}

TEST_F(SqliteStoreTest, ABadFileIsMovedAsideWithItsBytesAndAFreshStoreStarts) {
  struct Case {
    const char* what;
    // Run inside the loop, after the folder has been emptied, so each case makes its own file at
    // the shared path.
    std::function<void()> make;
  };
  const Case cases[] = {
      {"garbage", [this] { std::ofstream(path, std::ios::binary) << std::string(5000, 'x') << "not a database"; }},
      {"a database with a foreign table",
       [this] { foreignDatabase("CREATE TABLE players(name TEXT); INSERT INTO players VALUES ('ana');"); }},
      {"a database with our table and a foreign one",
       [this] {
         foreignDatabase(
             "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
             "CREATE TABLE extra(x);");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make();
    const std::string before = bytesOf(path);
    {
      auto store = open();
      ASSERT_FALSE(lastMovedAside.empty());
      EXPECT_EQ(store.size(), 0u);
      // Writing to the fresh store proves it is a working file at the old path, which the second
      // open below reads back.
      store.setInt("fresh", 1);
      store.flush();
    }
    EXPECT_NE(lastMovedAside, path);
    // The bad file gets a new name in the same folder, where a player would look for it.
    EXPECT_EQ(lastMovedAside.parent_path(), dir);
    const std::string kept = bytesOf(lastMovedAside);
    EXPECT_TRUE(kept == before) << "the bad file is kept as it was: " << kept.size() << " bytes of " << before.size()
                                << (kept.size() == before.size() ? ", some changed" : "");
    ASSERT_FALSE(log.lines().empty());
    // This refers to a line inside the log, so it is read before the next open(), which may add
    // lines.
    const vg::Log::Line& warning = log.lines().back();
    EXPECT_EQ(warning.level, vg::LogLevel::Warning);
    EXPECT_NE(warning.text.find(path.string()), std::string::npos) << warning.text;
    EXPECT_NE(warning.text.find(lastMovedAside.string()), std::string::npos) << warning.text;

    auto again = open();
    EXPECT_TRUE(lastMovedAside.empty()) << "the fresh store is sound";
    EXPECT_EQ(again.getInt("fresh"), 1);
  }
}

// A child process writes batches, flushing after each and reporting its number on a pipe; it is
// killed mid-way. Every batch it reported must be in the reopened store, whole.
TEST_F(SqliteStoreTest, AKilledWriterLosesNothingItHadFlushed) {
  // Each batch changes 81 entries: 40 of its own, 40 shared ones and "last". That is enough for a
  // half-written batch to show.
  constexpr int kPerBatch = 40;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    vg::Log childLog;
    vg::OpenedStore opened = vg::openSqliteStore(path, childLog);
    vg::KeyValueStore store(std::move(opened.backend));
    for (int batch = 0; batch < 1000000; ++batch) {
      for (int i = 0; i < kPerBatch; ++i) {
        // The value tells both batch and entry, so a mix-up is visible: batch 3, entry 5 holds
        // 3005.
        store.setInt("b" + std::to_string(batch) + "." + std::to_string(i), batch * 1000 + i);
        store.setInt("shared." + std::to_string(i), batch);  // overwritten by every batch
      }
      store.setString("last", std::to_string(batch));
      // The flush must come before the report. A number on the pipe then means that the batch was
      // already committed, which is the promise the parent checks.
      store.flush();
      if (write(fds[1], &batch, sizeof batch) != sizeof batch) _exit(3);
    }
    _exit(0);
  }
  // Without this the parent would hold a writing end itself, and the draining loop after the kill
  // would wait for ever.
  close(fds[1]);
  int reported = -1, got = 0;
  while (got < 25 && read(fds[0], &reported, sizeof reported) == sizeof reported) ++got;
  ASSERT_EQ(got, 25) << "the writer stopped early";
  // SIGKILL cannot be caught, so the child has no chance to flush or close its database on the way
  // out.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Makes sure the child died by the signal and did not end by itself, which would not test an
  // interrupted writer.
  ASSERT_TRUE(WIFSIGNALED(status));
  // Batches the child flushed after our last read count too: drain what it reported.
  int more = 0;
  while (read(fds[0], &more, sizeof more) == sizeof more) reported = more;
  close(fds[0]);

  auto store = open();
  EXPECT_TRUE(lastMovedAside.empty()) << "the killed writer left a sound file";
  // This can be higher than the last number reported, because the child may be killed after a
  // flush and before its write to the pipe. Hence "at least" in the next check.
  const int last = std::stoi(store.getString("last", "-1"));
  EXPECT_GE(last, reported);
  for (int batch = 0; batch <= reported; ++batch)
    for (int i = 0; i < kPerBatch; ++i)
      ASSERT_EQ(store.getInt("b" + std::to_string(batch) + "." + std::to_string(i), -1), batch * 1000 + i)
          << "batch " << batch << " entry " << i;
  // Every batch overwrites these, so they must all carry the same number as "last". A lower or
  // higher one would mean that part of a batch was committed.
  for (int i = 0; i < kPerBatch; ++i) EXPECT_EQ(store.getInt("shared." + std::to_string(i), -1), last);
  // The batch after the last committed one may have been under way when the child died, and none
  // of it may be visible; its first entry stands for the rest.
  EXPECT_FALSE(store.hasKey("b" + std::to_string(last + 1) + ".0")) << "a batch is whole or absent";
}

}  // namespace
