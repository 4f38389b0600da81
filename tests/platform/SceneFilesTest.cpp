// The scene files parsed ahead, on several threads: a load finds each one ready, and a file
// that is broken or cannot be read says so when a load asks for it, the same words as unparsed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/platform/scene/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

TEST(SceneFiles, FilesParsedAheadAreFoundReadyAndTheirFaultsSaidWhenAsked) {
  const fs::path dir = fs::temp_directory_path() / ("viagora_ahead_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "parts" / "deep");
  for (int i = 0; i < 40; ++i)
    std::ofstream(dir / "parts" / ("p" + std::to_string(i) + ".yaml")) << "objects:\n  - name: P" << i << "\n";
  std::ofstream(dir / "parts" / "deep" / "broken.yaml") << "objects:\n  - {name: A\n";
  std::ofstream(dir / "notes.txt") << "not a scene file";
  fs::create_directories(dir / "folder.yaml");

  vg::SceneFiles ahead, plain;
  ahead.parseAhead(dir);
  EXPECT_EQ(ahead.parses(), 41u) << "every .yaml file at any depth; a folder is not read";
  for (int i = 0; i < 40; ++i) {
    const fs::path file = dir / "parts" / ("p" + std::to_string(i) + ".yaml");
    ASSERT_NE(ahead.find(file), nullptr);
    ASSERT_NE(ahead.find(dir / "parts" / ".." / "parts" / file.filename()), nullptr) << "the same file by another path";
  }
  EXPECT_EQ(ahead.parses(), 41u) << "nothing parsed twice";

  // A broken file: the same error from the file parsed ahead as from one parsed when asked.
  auto errorOf = [&](vg::SceneFiles& files) {
    try {
      files.find(dir / "parts" / "deep" / "broken.yaml");
    } catch (const vg::SceneError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  const std::string expected = errorOf(plain);
  EXPECT_NE(expected.find("broken.yaml:3:"), std::string::npos) << expected;
  EXPECT_EQ(errorOf(ahead), expected);
  EXPECT_EQ(errorOf(ahead), expected) << "and again when asked again";

  std::string why, plainWhy;
  EXPECT_EQ(ahead.find(dir / "folder.yaml", &why), nullptr);
  EXPECT_EQ(plain.find(dir / "folder.yaml", &plainWhy), nullptr);
  EXPECT_EQ(why, plainWhy);
  EXPECT_FALSE(why.empty());
  fs::remove_all(dir);
}

}  // namespace
