#pragma once
// A world built from one YAML scene, for the window's layout and routing tests; no SDL
// video and no OpenGL are started.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "game/GameClasses.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/ui/Widgets.h"

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() { game::registerGameClasses(registry); }

  void load(const std::string& yaml) {
    world.setSceneSource([yaml](vg::World& w, const std::string& name) { vg::buildScene(w, yaml, name + ".yaml"); });
    world.loadScene("Test");
  }
  vg::GameObject& at(const std::string& path) {
    vg::GameObject* o = world.findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // Counts the presses of the button at `path`.
  int& countPresses(const std::string& path) {
    int& n = presses[path];
    at(path).getComponent<vg::Button>()->onClick.addListener([&n] { ++n; });
    return n;
  }

  std::map<std::string, int> presses;
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
};
