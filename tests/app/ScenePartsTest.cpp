// A scene may be split into parts ("- include: parts/x.yaml"); the parts' objects join the
// scene where the include stands, and their faults name the part's own file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/GameClasses.h"
#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/ui/Widgets.h"
#include "game/state/Dinheiro.h"

namespace {

namespace fs = std::filesystem;

// Loads a scene whose objects come partly from other files and checks the joined tree, the place
// named in faults and the includes that are refused. The constructor points the world at a
// temporary folder, each test writes its files there, and loadScene then reads them, so the files
// must be in place before that call. Refusals arrive as vg::SceneError.
class SceneParts : public ::testing::Test {
 protected:
  SceneParts() {
    game::registerGameClasses(registry);
    fs::create_directories(dir / "parts");
    world.setSceneSource(vg::sceneSourceFromDirectory(dir));
  }
  ~SceneParts() override { fs::remove_all(dir); }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  fs::path dir = fs::temp_directory_path() / ("viagora-parts-" + std::to_string(::getpid()));
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
};

TEST_F(SceneParts, APartsObjectsJoinUnderTheIncludingParent) {
  write("Cidade.yaml", "objects:\n  - name: HUD\n    children:\n      - include: parts/hud.yaml\n");
  // The part names its text by the full path from the scene's root, HUD/Dinheiro/MoneyUI, though
  // HUD stands in the other file. A part's references thus depend on where it is included.
  write("parts/hud.yaml",
        "objects:\n  - name: Dinheiro\n    components:\n      - type: Dinheiro\n        MoneyUI: HUD/Dinheiro/MoneyUI\n"
        "    children:\n      - name: MoneyUI\n        components: [{type: Text}]\n");
  world.loadScene("Cidade");
  vg::GameObject* money = world.findByPath("HUD/Dinheiro");
  ASSERT_NE(money, nullptr);
  // The path in the file names an object, but the field holds that object's Text component.
  EXPECT_EQ(money->getComponent<game::Dinheiro>()->MoneyUI.get(),
            world.findByPath("HUD/Dinheiro/MoneyUI")->getComponent<vg::Text>());
}

TEST_F(SceneParts, FaultsInAPartNameThePart) {
  write("Cidade.yaml", "objects:\n  - include: parts/hud.yaml\n");
  write("parts/hud.yaml", "objects:\n  - name: HUD\n    components:\n      - type: Dinheiro\n        MoneyUI: HUD/Nada\n");
  try {
    world.loadScene("Cidade");
    ADD_FAILURE() << "loaded";
  } catch (const vg::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("parts/hud.yaml:5: object \"HUD\", component Dinheiro, field \"MoneyUI\""),
              std::string::npos)
        << e.what();
  }
}

TEST_F(SceneParts, APartMustStayInsideTheScenesFolder) {
  // One path climbs out, one is absolute, and one stays inside but has the wrong extension. The
  // test creates none of them, so the message must speak of the path and not of a file that cannot
  // be read.
  for (const char* bad : {"../secret.yaml", "/etc/passwd", "parts/hud.txt"}) {
    write("Cidade.yaml", std::string("objects:\n  - include: ") + bad + "\n");
    try {
      world.loadScene("Cidade");
      ADD_FAILURE() << "included " << bad;
    } catch (const vg::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find("must be a .yaml file inside the scene's folder"), std::string::npos)
          << e.what();
    }
  }
}

TEST_F(SceneParts, APartThatIncludesItselfIsStopped) {
  write("Cidade.yaml", "objects:\n  - include: parts/loop.yaml\n");
  // Followed without a stop, this include would never come to an end.
  write("parts/loop.yaml", "objects:\n  - include: parts/loop.yaml\n");
  EXPECT_THROW(world.loadScene("Cidade"), vg::SceneError);
}

}  // namespace
