// The game over a save it cannot keep, and with an output nobody reads: it plays on, says so,
// and the run's exit code tells.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/session/Session.h"
#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/store/SqliteBackend.h"

namespace {

namespace fs = std::filesystem;

class SaveFaults : public ::testing::Test {
 protected:
  SaveFaults() {
    char pattern[] = "/tmp/vg-savefaults-XXXXXX";
    dir = mkdtemp(pattern);
    save = dir / "save.db";
    script = dir / "s.vgs";
  }
  ~SaveFaults() override {
    chmod(dir.c_str(), 0700);
    fs::remove_all(dir);
  }
  float money() {
    vg::Log log;
    vg::KeyValueStore store(vg::openSqliteStore(save, log).backend);
    return store.getFloat("Dinheiro", -1);
  }
  // Runs the game headless on `script` and `save`; `reader` gets the read end of its output.
  // Returns the wait status.
  template <class Reader>
  int play(bool asSomebodyElse, Reader reader) {
    int out[2];
    if (pipe(out) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      // Root may write anywhere: the player is somebody else.
      if (asSomebodyElse && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
      execl(VIAGORA_BINARY, VIAGORA_BINARY, "--headless", "--script", script.c_str(), "--save", save.c_str(),
            "--assets", VIAGORA_SOURCE_ASSETS, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    reader(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
  static std::string readAll(int fd) {
    std::string seen;
    char buf[512];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) seen.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return seen;
  }

  fs::path dir, save, script;
};

// Output piped into a program that stops reading (`| head`): the game plays to its end and
// writes its save.
TEST_F(SaveFaults, AClosedOutputIsNotFatal) {
  std::ofstream s(script);
  s << "frames 1\npress MenuCanvas/Jogar\nframes 2\nkey tap e\nframes 2\necho ready\n";
  for (int i = 0; i < 5000; ++i) s << "frames 1\n";  // more than a pipe holds: the game writes on after the close
  s.close();
  const int status = play(false, [](int fd) {
    std::string seen;
    char buf[512];
    while (seen.find("== ready") == std::string::npos) {
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) break;
      seen.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
  });
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(money(), 90000.0f);
}

// A sound save in a folder the player cannot write: the game starts on what it holds, says it
// plays without saving, leaves the file alone, and the run ends in an error.
TEST_F(SaveFaults, ASaveThatCannotBeWrittenIsPlayedAndTheRunFails) {
  {
    vg::Log log;
    vg::KeyValueStore store(vg::openSqliteStore(save, log).backend);
    store.setFloat("Dinheiro", 1234);
    store.flush();
  }
  std::ofstream(script) << "frames 1\npress MenuCanvas/Jogar\nframes 2\nkey tap e\nframes 2\n"
                           "expect store Dinheiro == 91234\n";
  chmod(save.c_str(), 0666);
  chmod(dir.c_str(), 0555);
  std::string out;
  const int status = play(true, [&out](int fd) { out = readAll(fd); });
  chmod(dir.c_str(), 0700);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), app::Session::kSaveFailed) << out;
  EXPECT_NE(out.find("passed:"), std::string::npos) << "the session was played on what the save held\n" << out;
  EXPECT_NE(out.find("without saving"), std::string::npos) << out;
  EXPECT_EQ(money(), 1234.0f);
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
}

// Commits that start failing mid-session (here a trigger that refuses them, put in by another
// program) are said once, tried again on the clock, and leave the session marked failed.
TEST_F(SaveFaults, CommitsThatFailMidSessionAreSaidOnceAndTheSessionKnows) {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  options.save = save;
  app::Session session(options);
  session.start();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  for (int frame = 0; frame < 120; ++frame) {
    session.store().setInt("frame", frame);
    session.frame(1.0f / 60);
  }
  std::size_t said = 0;
  for (const auto& l : session.log().lines()) said += l.text.find("refused") != std::string::npos;
  EXPECT_EQ(said, 1u);
  session.shutdown();
  EXPECT_TRUE(session.saveFailed());
  EXPECT_NE(session.saveProblem().find("refused"), std::string::npos) << session.saveProblem();
  EXPECT_EQ(session.saveNotice(), session.saveProblem()) << "the window says it on screen";
}

// A damaged save kept aside for a fresh one is told on screen, naming where the old file is.
TEST_F(SaveFaults, ADamagedSaveKeptAsideIsToldWithWhereItWasKept) {
  std::ofstream(save) << "not a save, only text";
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  options.save = save;
  app::Session session(options);
  session.start();
  EXPECT_FALSE(session.saveFailed());
  fs::path kept;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find("save.db.corrupt-") == 0) kept = e.path();
  ASSERT_FALSE(kept.empty());
  EXPECT_NE(session.saveNotice().find("was kept as " + kept.string()), std::string::npos) << session.saveNotice();

  app::SessionOptions sound = options;
  sound.save = dir / "sound.db";
  app::Session fine(sound);
  fine.start();
  EXPECT_EQ(fine.saveNotice(), "") << "a sound save says nothing";
}

}  // namespace
