// The house rules of includes: the engine never includes the game, and no file of the game
// or the engine pulls in SDL, OpenGL, ImGui, SQLite, YAML or Box2D, so they stay behind the
// engine's narrow interface and the build stays quick (the two doors are the store's SQLite
// back end and the scene loader's YAML reader); the front ends see the game only through the
// engine and the registration of its classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = fs::path(VIAGORA_SOURCE_ASSETS).parent_path();

std::vector<std::string> offenders(const fs::path& dir, const std::regex& forbidden, bool headersOnly,
                                   const std::vector<fs::path>& allowed = {}) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const auto ext = e.path().extension();
    if (ext != ".h" && (headersOnly || ext != ".cpp")) continue;
    if (std::find(allowed.begin(), allowed.end(), e.path()) != allowed.end()) continue;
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

const std::regex kHeavy(R"(#include\s+[<"](SDL|GL/|GL\.h|imgui|backends/|sqlite3|yaml-cpp|yaml\.h|box2d|Box2D|stb))");

TEST(IncludeRules, NoHeaderOfTheGameOrEngineIncludesAThirdPartyLibrary) {
  EXPECT_EQ(offenders(kRoot / "game", kHeavy, true), std::vector<std::string>{});
}

TEST(IncludeRules, NoSourceOfTheGameOrEngineIncludesAThirdPartyLibraryButTheTwoDoors) {
  // Each door opens on its own library only.
  const std::vector<std::pair<fs::path, std::regex>> doors{
      {kRoot / "game/platform/store/SqliteBackend.cpp", std::regex(R"(#include\s+[<"]sqlite3\.h[>"])")},
      {kRoot / "game/platform/scene/YamlTree.cpp", std::regex(R"(#include\s+[<"]yaml\.h[>"])")},
      {kRoot / "game/platform/gallery/ImageFile.cpp", std::regex(R"(#include\s+[<"]stb_image(_resize)?\.h[>"])")},
      {kRoot / "game/platform/physics2d/Physics2D.cpp", std::regex(R"(#include\s+[<"]box2d/box2d\.h[>"])")},
  };
  std::vector<fs::path> doorFiles;
  for (const auto& [file, library] : doors) {
    ASSERT_TRUE(fs::exists(file)) << file << ": the door moved; move it here too";
    doorFiles.push_back(file);
  }
  EXPECT_EQ(offenders(kRoot / "game", kHeavy, false, doorFiles), std::vector<std::string>{});
  for (const auto& [file, library] : doors) {
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (std::regex_search(line, kHeavy) && !std::regex_search(line, library))
        ADD_FAILURE() << file.string() << ":" << n << ": " << line;
  }
}

}  // namespace
