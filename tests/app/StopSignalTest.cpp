// SIGTERM in the middle of a session: the game leaves between frames with the save written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/store/SqliteBackend.h"

namespace {

namespace fs = std::filesystem;

TEST(StopSignal, TermWritesTheSaveAndLeaves) {
  const fs::path dir = fs::temp_directory_path() / ("viagora-term-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path script = dir / "long.vgs", save = dir / "save.db";
  // The echo tells the parent that the key tap and its frames are done, and the long wait keeps
  // the session busy so that the signal arrives in its middle.
  std::ofstream(script) << "frames 1\npress MenuCanvas/Jogar\nframes 2\nkey tap e\nframes 2\n"
                           "echo ready\nwait 100000\n";
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    execl(VIAGORA_BINARY, VIAGORA_BINARY, "--headless", "--script", script.c_str(), "--save", save.c_str(), "--assets",
          VIAGORA_SOURCE_ASSETS, static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit leaves without running the exit handlers copied from the
    // test process, and the parent then reads end of file and fails.
    _exit(127);
  }
  // While the parent held its own write end, read would never report end of file and the loops
  // below could hang.
  close(out[1]);
  std::string seen;
  char buf[512];
  while (seen.find("== ready") == std::string::npos) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    ASSERT_GT(n, 0) << "the session ended early:\n" << seen;
    seen.append(buf, static_cast<std::size_t>(n));
  }
  kill(child, SIGTERM);
  // Emptying the pipe until the child closes it keeps the child from blocking on a full pipe while
  // it leaves.
  while (read(out[0], buf, sizeof buf) > 0) {
  }
  close(out[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of leaving";
  EXPECT_EQ(WEXITSTATUS(status), 130);

  vg::Log log;
  vg::KeyValueStore store(vg::openSqliteStore(save, log).backend);
  EXPECT_EQ(store.getFloat("Dinheiro", -1), 90000.0f);
  EXPECT_TRUE(log.lines().empty()) << "the save was not sound";
  fs::remove_all(dir);
}

}  // namespace
