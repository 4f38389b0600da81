// The house rules of includes: the engine never includes the game, and no game or engine
// header pulls in SDL, OpenGL, ImGui, SQLite or YAML, so they stay behind the engine's
// narrow interface and the build stays quick; the front ends see the game only through
// the engine and the registration of its classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = fs::path(VIAGORA_SOURCE_ASSETS).parent_path();

std::vector<std::string> offenders(const fs::path& dir, const std::regex& forbidden, bool headersOnly) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const auto ext = e.path().extension();
    if (ext != ".h" && (headersOnly || ext != ".cpp")) continue;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (std::regex_search(line, forbidden)) out.push_back(e.path().string() + ":" + std::to_string(n) + ": " + line);
  }
  return out;
}

TEST(IncludeRules, TheEngineNeverIncludesTheGame) {
  const std::regex gameHeader(R"(#include\s+"game/(?!platform/))");
  EXPECT_EQ(offenders(kRoot / "game" / "platform", gameHeader, false), std::vector<std::string>{});
}

// The front ends reach the game through the engine's registries and interfaces; the one
// game header they include is the list that registers its classes.
TEST(IncludeRules, TheFrontEndsIncludeNoGameHeaderButTheRegistration) {
  const std::regex gameHeader(R"(#include\s+"game/(?!platform/|GameClasses\.h"))");
  EXPECT_EQ(offenders(kRoot / "app", gameHeader, false), std::vector<std::string>{});
}

TEST(IncludeRules, NoHeaderOfTheGameOrEngineIncludesAThirdPartyLibrary) {
  const std::regex heavy(R"(#include\s+[<"](SDL|GL/|imgui|backends/|sqlite3|yaml-cpp|box2d|stb))");
  EXPECT_EQ(offenders(kRoot / "game", heavy, true), std::vector<std::string>{});
}

}  // namespace
