/*
 * Plays one input as a scene: the world's source ignores the requested name and always builds the
 * given text, and only SceneError is caught, so any other exception reaches the caller.
 */
#include <filesystem>

#include "game/GameClasses.h"
#include "game/platform/Services.h"
#include "game/platform/Store.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"
#include "tests/fuzz/FuzzTargets.h"

namespace vgfuzz {

void fuzzScene(const std::string& text) {
  // Built once and reused by every input; the store and world are fresh each call.
  static const vg::ClassRegistry classes = [] {
    vg::ClassRegistry r;
    game::registerGameClasses(r);
    return r;
  }();
  static const std::string file = (std::filesystem::path(VIAGORA_SOURCE_ASSETS) / "scenes" / "fuzz.yaml").string();
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services(store, log);
  vg::World world(services, classes);
  world.setSceneSource([&text](vg::World& w, const std::string&) { vg::buildScene(w, text, file); });
  try {
    world.checkScene("fuzz");
  } catch (const vg::SceneError&) {  // the loader's own word on a bad scene
  }
}

}  // namespace vgfuzz
