// The key-value store, alone and over its SQLite file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
  struct Shared {
    std::vector<std::vector<std::pair<std::string, vg::StoreValue>>> batches;
    bool failNext = false;
  };
  explicit RecordingBackend(Shared& s) : s_(s) {}
  std::vector<std::pair<std::string, vg::StoreValue>> loadAll() override { return {}; }
  void commit(const std::vector<std::pair<const std::string*, const vg::StoreValue*>>& changed) override {
    if (s_.failNext) {
      s_.failNext = false;
      throw std::runtime_error("disk full");
    }
    auto& batch = s_.batches.emplace_back();
    for (auto [k, v] : changed) batch.emplace_back(*k, *v);
  }

 private:
  Shared& s_;
};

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
  store.flush();
  store.flush();
  EXPECT_EQ(shared.batches.size(), 2u) << "nothing to commit, no commit";
}

TEST(StoreTest, TickCommitsAtMostEveryQuarterSecond) {
  RecordingBackend::Shared shared;
  vg::KeyValueStore store(std::make_unique<RecordingBackend>(shared));
  const Clock::time_point t0 = Clock::now();
  using std::chrono::milliseconds;
  struct Step {
    int ms;
    bool write;
    std::size_t commits;  // after this tick
  };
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
    if (s.write) store.setInt("k", ++n);
    store.tick(t0 + milliseconds(s.ms));
    EXPECT_EQ(shared.batches.size(), s.commits) << "at " << s.ms << " ms";
  }
  EXPECT_EQ(std::get<int>(shared.batches.back().back().second), n);
}

TEST(StoreTest, AFailedCommitKeepsTheChangesForTheNextOne) {
  RecordingBackend::Shared shared;
  vg::KeyValueStore store(std::make_unique<RecordingBackend>(shared));
  store.setInt("a", 1);
  shared.failNext = true;
  EXPECT_THROW(store.flush(), std::runtime_error);
  EXPECT_EQ(store.pendingChanges(), 1u);
  store.setInt("b", 2);
  store.flush();
  ASSERT_EQ(shared.batches.size(), 1u);
  EXPECT_EQ(shared.batches[0].size(), 2u);
  EXPECT_EQ(store.pendingChanges(), 0u);
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  SqliteStoreTest() {
    char pattern[] = "/tmp/vg-store-XXXXXX";
    dir = mkdtemp(pattern);
    path = dir / "save.db";
  }
  ~SqliteStoreTest() override { fs::remove_all(dir); }

  vg::KeyValueStore open() {
    vg::OpenedStore opened = vg::openSqliteStore(path, log);
    lastMovedAside = opened.movedAside;
    return vg::KeyValueStore(std::move(opened.backend));
  }
  static std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void foreignDatabase(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  fs::path dir, path, lastMovedAside;
  vg::Log log;
};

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
  EXPECT_EQ(store.getFloat("whole float", -1), 2.0f) << "a whole float still reads back as a float";
  EXPECT_EQ(store.getInt("whole float", -1), -1);
  EXPECT_EQ(store.getString("text"), "Olá, \"mundo\"");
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
      store.setInt("fresh", 1);
      store.flush();
    }
    EXPECT_NE(lastMovedAside, path);
    EXPECT_EQ(lastMovedAside.parent_path(), dir);
    const std::string kept = bytesOf(lastMovedAside);
    EXPECT_TRUE(kept == before) << "the bad file is kept as it was: " << kept.size() << " bytes of " << before.size()
                                << (kept.size() == before.size() ? ", some changed" : "");
    ASSERT_FALSE(log.lines().empty());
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
        store.setInt("b" + std::to_string(batch) + "." + std::to_string(i), batch * 1000 + i);
        store.setInt("shared." + std::to_string(i), batch);  // overwritten by every batch
      }
      store.setString("last", std::to_string(batch));
      store.flush();
      if (write(fds[1], &batch, sizeof batch) != sizeof batch) _exit(3);
    }
    _exit(0);
  }
  close(fds[1]);
  int reported = -1, got = 0;
  while (got < 25 && read(fds[0], &reported, sizeof reported) == sizeof reported) ++got;
  ASSERT_EQ(got, 25) << "the writer stopped early";
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  // Batches the child flushed after our last read count too: drain what it reported.
  int more = 0;
  while (read(fds[0], &more, sizeof more) == sizeof more) reported = more;
  close(fds[0]);

  auto store = open();
  EXPECT_TRUE(lastMovedAside.empty()) << "the killed writer left a sound file";
  const int last = std::stoi(store.getString("last", "-1"));
  EXPECT_GE(last, reported);
  for (int batch = 0; batch <= reported; ++batch)
    for (int i = 0; i < kPerBatch; ++i)
      ASSERT_EQ(store.getInt("b" + std::to_string(batch) + "." + std::to_string(i), -1), batch * 1000 + i)
          << "batch " << batch << " entry " << i;
  for (int i = 0; i < kPerBatch; ++i) EXPECT_EQ(store.getInt("shared." + std::to_string(i), -1), last);
  EXPECT_FALSE(store.hasKey("b" + std::to_string(last + 1) + ".0")) << "a batch is whole or absent";
}

}  // namespace
