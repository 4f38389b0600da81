// The default scenes as built, object by object, against the record kept in
// tests/app/data/city_built.txt: rewriting the scene files (templates, parts) must build the
// very same objects. When a change to the city is meant, the test writes what it built beside
// the build (city_built.actual.txt) to compare and copy over the record.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/GameClasses.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"
#include "tests/app/CityDump.h"

namespace {

// The scene as the loader leaves it, before any component wakes and changes it.
std::string builtScene(const std::string& name) {
  vg::ClassRegistry registry;
  game::registerGameClasses(registry);
  registry.resetAllStatics();  // the scene wakes after the dump; nothing of it may reach the next test
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
  std::ostringstream out;
  const auto source = vg::sceneSourceFromDirectory(std::filesystem::path(VIAGORA_SOURCE_ASSETS) / "scenes");
  world.setSceneSource([&](vg::World& w, const std::string& scene) {
    source(w, scene);
    out << "# scene " << scene << "\n";
    for (const vg::GameObject* root : w.roots()) citydump::dumpObject(out, *root);
  });
  world.loadScene(name);
  registry.resetAllStatics();
  return out.str();
}

TEST(CityBuilt, TheDefaultScenesBuildTheRecordedObjects) {
  const std::string built = builtScene("MenuPrincipal") + builtScene("Cidade");
  std::ifstream in(std::string(VIAGORA_SOURCE_ASSETS) + "/../tests/app/data/city_built.txt", std::ios::binary);
  std::ostringstream recorded;
  recorded << in.rdbuf();
  if (built != recorded.str()) {
    std::ofstream("city_built.actual.txt", std::ios::binary) << built;
    // The first differing line says which object moved or changed.
    std::istringstream a(built), b(recorded.str());
    std::string la, lb;
    int line = 0;
    while (true) {
      ++line;
      const bool more = static_cast<bool>(std::getline(a, la));
      const bool moreRecorded = static_cast<bool>(std::getline(b, lb));
      if (!more && !moreRecorded) break;
      if (la != lb || more != moreRecorded) {
        ADD_FAILURE() << "city_built.txt:" << line << ": recorded \"" << lb << "\", built \"" << la
                      << "\" (all of it in city_built.actual.txt in the test's folder)";
        break;
      }
    }
  }
}

}  // namespace
