// The game killed (SIGKILL, no chance to save) at several moments of play, again and again
// on one save: every time the file opens clean (PRAGMA integrity_check), is never moved
// aside, and holds a balance the session had, no older than the last quarter second's.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/store/SqliteBackend.h"

namespace {

namespace fs = std::filesystem;

constexpr float kReward = 90000;  // what the economy's test key "e" gives
constexpr int kSteps = 40;

class KilledGame : public ::testing::Test {
 protected:
  KilledGame() {
    char pattern[] = "/tmp/vg-kill-XXXXXX";
    dir = mkdtemp(pattern);
    save = dir / "save.db";
    script = dir / "play.vgs";
    // Each step earns the reward and plays on for longer than the save's quarter second, then
    // says so: a step said is a step the save must hold.
    std::ofstream s(script);
    s << "frames 1\npress MenuCanvas/Jogar\nframes 2\n";
    for (int k = 1; k <= kSteps; ++k) s << "key tap e\nwait 0.3\necho step " << k << "\n";
  }
  ~KilledGame() override { fs::remove_all(dir); }

  // Plays until `step` has been said (0: until the game's first line), waits `delayUs` more,
  // kills the game and returns the last step it said.
  int playAndKill(int step, int delayUs) {
    int out[2];
    if (pipe(out) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      execl(VIAGORA_BINARY, VIAGORA_BINARY, "--headless", "--script", script.c_str(), "--save", save.c_str(), "--assets",
            VIAGORA_SOURCE_ASSETS, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    std::string seen;
    char buf[512];
    int said = 0;
    auto lastSaid = [&seen] {
      int last = 0;
      for (std::size_t at = seen.find("== step "); at != std::string::npos; at = seen.find("== step ", at + 1))
        last = std::atoi(seen.c_str() + at + 8);
      return last;
    };
    while ((step == 0 ? seen.empty() : said < step)) {
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      seen.append(buf, static_cast<std::size_t>(n));
      said = lastSaid();
    }
    usleep(static_cast<useconds_t>(delayUs));
    kill(child, SIGKILL);
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) seen.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended before it was killed\n" << seen;
    return lastSaid();
  }

  std::string integrity() {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
  }

  fs::path dir, save, script;
};

TEST_F(KilledGame, EveryKillLeavesASoundSaveWithABalanceTheSessionHad) {
  // More kills for a longer run: VIAGORA_KILLS=60.
  const int kills = std::getenv("VIAGORA_KILLS") ? std::atoi(std::getenv("VIAGORA_KILLS")) : 6;
  const int moments[] = {0, 2, 5, 9, 1, 14, 3, 20};
  float before = 0;  // the balance the killed session started from
  for (int i = 0; i < kills; ++i) {
    const int moment = moments[i % std::size(moments)];
    SCOPED_TRACE("kill " + std::to_string(i + 1) + " after step " + std::to_string(moment));
    const int said = playAndKill(moment, (i * 3797) % 20000);  // up to 20 ms further in
    if (!fs::exists(save)) {  // killed before it made its save: nothing was lost
      ASSERT_EQ(before, 0.0f);
      ASSERT_EQ(said, 0);
      continue;
    }
    ASSERT_EQ(integrity(), "ok");
    vg::Log log;
    vg::OpenedStore opened = vg::openSqliteStore(save, log);
    ASSERT_TRUE(opened.movedAside.empty()) << "a killed game left a save that had to be moved aside";
    const float money = vg::KeyValueStore(std::move(opened.backend)).getFloat("Dinheiro", 0);
    // A balance of this session: its start plus whole rewards, at least the ones it said, and
    // at most one more (earned and saved, not yet said).
    const float steps = (money - before) / kReward;
    ASSERT_EQ(steps, std::round(steps)) << money << " is no balance the session had (it began at " << before << ")";
    ASSERT_GE(steps, said) << "steps said were lost";
    ASSERT_LE(steps, said + 1);
    before = money;
  }
  std::cout << kills << " kills: every save sound and reopened where it was, balance " << before << "\n";
}

}  // namespace
