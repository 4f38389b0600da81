// What the game is told to read and write on its command line: only regular files of a
// bounded size are read, a part is not a scene, and a write that fails ends the run in an error.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Played {
  int code = -1;
  std::string output;
};

// Runs the game with `args` (after `prefix`, a program to run it under) in a process group of
// its own, with a time limit: a game that reads forever, and whatever it started, is killed
// and the test fails instead of hanging.
Played play(const std::vector<std::string>& args, const std::vector<std::string>& prefix = {}) {
  constexpr int kLimitMs = 100000;
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<std::string> all = prefix;
    all.push_back(VIAGORA_BINARY);
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  setpgid(child, child);
  close(out[1]);
  Played r;
  char buf[512];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{out[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      kill(-child, SIGKILL);
      r.output += "\n(killed: still running after " + std::to_string(kLimitMs / 1000) + " s)";
      break;
    }
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    r.output.append(buf, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

class InputFiles : public ::testing::Test {
 protected:
  InputFiles() {
    char pattern[] = "/tmp/vg-inputs-XXXXXX";
    dir = mkdtemp(pattern);
    std::ofstream(dir / "s.vgs") << "frames 2\n";
  }
  ~InputFiles() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(InputFiles, OnlyRegularFilesAreReadAndAPartIsNotAScene) {
  // A city whose scene file is a folder, to see that it is refused rather than read as empty.
  const fs::path assets = dir / "assets";
  fs::create_directories(assets / "scenes" / "Pasta.yaml");
  fs::copy_file(fs::path(VIAGORA_SOURCE_ASSETS) / "scenes" / "MenuPrincipal.yaml", assets / "scenes" / "MenuPrincipal.yaml");
  const std::string script = (dir / "s.vgs").string();
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* said;
  };
  const Case cases[] = {
      {{"--headless", "--memory-save", "--script", "/dev/zero"}, 2, "cannot read the script /dev/zero: it is not a regular file"},
      {{"--headless", "--memory-save", "--script", dir.string()}, 2, "it is a folder, not a file"},
      {{"--headless", "--memory-save", "--script", (dir / "none.vgs").string()}, 2, "it does not exist"},
      {{"--headless", "--memory-save", "--script", script, "--scene", "parts/carro", "--assets", VIAGORA_SOURCE_ASSETS},
       3,
       "\"parts/carro\" is not a scene"},
      {{"--headless", "--memory-save", "--script", script, "--assets", assets.string()},
       3,
       "Pasta.yaml: cannot read the scene file: it is a folder, not a file"},
  };
  for (const Case& c : cases) {
    const Played r = play(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[3] << "\n" << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
  }
}

TEST_F(InputFiles, AScreenshotThatCannotBeWrittenEndsTheRunInAnError) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  const Played r = play({"--memory-save", "--assets", VIAGORA_SOURCE_ASSETS, "--frames", "1", "--screenshot", "/dev/full"},
                     {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"});
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("cannot write the screenshot /dev/full: No space left on device"), std::string::npos) << r.output;
}

}  // namespace
