// What keeps a scene load in bounds: parts that include each other many times over stop at
// the object limit with the place that crossed it, a stop asked for ends the load, and the
// files of a run are parsed once however many builds use them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameClasses.h"
#include "game/platform/Services.h"
#include "game/platform/StopRequest.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

// Writes small scene files into a temporary folder, loads them through a World and checks where a
// load stops, what its message says and how often files are parsed. write() lays the files out
// first; then either buildError() builds them under given limits and hands back the fault as text,
// or a test installs a folder source with a SceneFiles it keeps, to count parses. The stop request
// lives outside the fixture, so it is cleared at teardown as well as in the test that makes it.
class SceneBounds : public ::testing::Test {
 protected:
  SceneBounds() {
    game::registerGameClasses(registry);
    fs::create_directories(dir / "parts");
    fs::create_directories(dir / "templates");
  }
  ~SceneBounds() override {
    // A stop left standing would end the loads of later tests in the same process.
    vg::clearStopRequest();
    fs::remove_all(dir);
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Returns the SceneError's text, or "loaded". Other exceptions pass through and fail the test.
  // The source set here holds options by reference and stays in the world after the return, so a
  // later load needs a new source set first, as each call does.
  std::string buildError(const vg::SceneBuildOptions& options) {
    world.setSceneSource([&](vg::World& w, const std::string& name) { vg::buildSceneFile(w, dir / (name + ".yaml"), options); });
    try {
      world.loadScene("Cidade");
    } catch (const vg::SceneError& e) {
      return e.what();
    }
    return "loaded";
  }
  // Eight parts of ten objects each, every object including the next part: 10^8 objects.
  void writeExplodingParts() {
    write("Cidade.yaml", "objects:\n  - include: parts/p0.yaml\n");
    for (int i = 0; i < 8; ++i) {
      std::string text = "objects:\n";
      for (int k = 0; k < 10; ++k) {
        text += "  - name: O" + std::to_string(k) + "\n";
        // Part 7 includes nothing, so the nesting ends at eight levels and no part includes
        // itself: sheer size is what the load has to be stopped for.
        if (i < 7) text += "    children:\n      - include: parts/p" + std::to_string(i + 1) + ".yaml\n";
      }
      write("parts/p" + std::to_string(i) + ".yaml", text);
    }
  }

  fs::path dir = fs::temp_directory_path() / ("viagora-bounds-" + std::to_string(::getpid()));
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  // Members are built in this order and destroyed in reverse: the store and log come before the
  // services, and the services and registry before the world that is given them.
  vg::Services services{store, log};
  vg::World world{services, registry};
};

TEST_F(SceneBounds, PartsThatGrowPastTheLimitStopWithThePlaceThatCrossedIt) {
  writeExplodingParts();
  vg::SceneBuildOptions options;
  // Taking parents before children, p0 to p4 give 5 objects, two whole branches of p5 give 111
  // each (227), the third p5 object makes 228, six p6 branches of 11 make 294, the next p6 object
  // 295, so object 301 is the sixth in p7.
  options.maxObjects = 300;
  const std::string e = buildError(options);
  EXPECT_NE(e.find("grows past 300 objects"), std::string::npos) << e;
  EXPECT_NE(e.find("parts/p7.yaml:"), std::string::npos) << e;  // the innermost part, where objects are made
  EXPECT_TRUE(world.objects().empty()) << "a refused load leaves nothing behind";
}

TEST_F(SceneBounds, AnObjectFromATemplatePastTheLimitNamesTheTemplatesUse) {
  write("Cidade.yaml", "objects:\n  - name: A\n  - template: templates/t.yaml\n    with: {n: B}\n");
  write("templates/t.yaml", "objects:\n  - name: ${n}\n");
  vg::SceneBuildOptions options;
  options.maxObjects = 1;
  const std::string e = buildError(options);
  EXPECT_NE(e.find("templates/t.yaml:2:"), std::string::npos) << e;
  EXPECT_NE(e.find("(in the template used at " + (dir / "Cidade.yaml").string() + ":3)"), std::string::npos) << e;
  // The limit itself is still allowed: two objects under a limit of 2 load.
  options.maxObjects = 2;
  EXPECT_EQ(buildError(options), "loaded");
}

TEST_F(SceneBounds, AStopAskedForEndsTheLoad) {
  writeExplodingParts();
  // Asked for before the load begins, so the result does not hang on timing.
  vg::requestStop();
  const std::string e = buildError({});
  EXPECT_NE(e.find("the load was stopped"), std::string::npos) << e;
  EXPECT_TRUE(world.objects().empty());
  // The same world then loads a small scene, which shows that a stopped load does not spoil the
  // next one.
  vg::clearStopRequest();
  write("Cidade.yaml", "objects:\n  - name: A\n");
  EXPECT_EQ(buildError({}), "loaded");
}

TEST_F(SceneBounds, TheFilesOfARunAreParsedOnceForEveryBuild) {
  write("Cidade.yaml", "objects:\n  - include: parts/a.yaml\n  - template: templates/t.yaml\n    with: {n: T}\n");
  write("parts/a.yaml", "objects:\n  - name: A\n");
  write("templates/t.yaml", "objects:\n  - name: ${n}\n");
  // Shared with the source, so the test can read the count after the loads.
  auto files = std::make_shared<vg::SceneFiles>();
  world.setSceneSource(vg::sceneSourceFromDirectory(dir, files));
  world.checkScene("Cidade");
  // One parse each for the scene, the part and the template.
  EXPECT_EQ(files->parses(), 3u);
  // Changed on disk after the check: the load builds what the check saw, from the same parse.
  write("parts/a.yaml", "objects:\n  - name: Changed\n");
  world.loadScene("Cidade");
  EXPECT_EQ(files->parses(), 3u);
  // Had the part been read again from disk, the object would be called Changed and this path would
  // find nothing.
  EXPECT_NE(world.findByPath("A"), nullptr);
  EXPECT_NE(world.findByPath("T"), nullptr);
}

TEST_F(SceneBounds, AFaultInASharedFileKeepsItsFileAndLine) {
  write("Cidade.yaml", "objects:\n  - include: parts/bad.yaml\n");
  // The list opened on the last line is never closed, so the file is not valid YAML and fails
  // before its unknown component matters.
  write("parts/bad.yaml", "objects:\n  - name: A\n    components: [{type: Nada}]\n  - [\n");
  auto files = std::make_shared<vg::SceneFiles>();
  world.setSceneSource(vg::sceneSourceFromDirectory(dir, files));
  for (int round = 0; round < 2; ++round) {  // the second time from what the first left
    try {
      world.loadScene("Cidade");
      ADD_FAILURE() << "loaded";
    } catch (const vg::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find((dir / "parts/bad.yaml").string() + ":"), std::string::npos) << e.what();
    }
  }
  write("parts/bad.yaml", "objects:\n  - name: A\n    components: [{type: Nada}]\n");
  files = std::make_shared<vg::SceneFiles>();
  world.setSceneSource(vg::sceneSourceFromDirectory(dir, files));
  for (int round = 0; round < 2; ++round) {
    try {
      world.loadScene("Cidade");
      ADD_FAILURE() << "loaded";
    } catch (const vg::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find("parts/bad.yaml:3: object \"A\", component Nada: unknown component class \"Nada\""),
                std::string::npos)
          << e.what();
    }
  }
}

TEST_F(SceneBounds, AFolderIsNoSceneFile) {
  // A folder bearing the scene file's name exists on disk, so a bare test for existence would
  // accept it.
  fs::create_directories(dir / "Cidade.yaml");
  auto files = std::make_shared<vg::SceneFiles>();
  EXPECT_EQ(files->find(dir / "Cidade.yaml"), nullptr);
  world.setSceneSource(vg::sceneSourceFromDirectory(dir, files));
  EXPECT_THROW(world.loadScene("Cidade"), vg::SceneError);
}

}  // namespace
