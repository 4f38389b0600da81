#pragma once
// A world with the game's classes and a store in memory; scenes come from YAML text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "game/GameClasses.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() {
    game::registerGameClasses(registry);
    registry.resetAllStatics();
    world.setSceneSource([this](vg::World& w, const std::string& name) {
      vg::buildScene(w, scenes.at(name), name + ".yaml");
    });
  }
  ~SceneFixture() override { registry.resetAllStatics(); }

  void load(const std::string& name) { world.loadScene(name); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
  }
  vg::GameObject& at(const std::string& path) {
    vg::GameObject* o = world.findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // The component of that class on the object at `path`; throws when there is none.
  template <class T>
  T& get(const std::string& path) {
    T* c = at(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no such component");
    return *c;
  }
  bool active(const std::string& path) { return at(path).activeInHierarchy(); }
  // How many error lines of the log contain `needle`.
  int errorLines(std::string_view needle) const {
    int n = 0;
    for (const vg::Log::Line& line : log.lines())
      n += line.level == vg::LogLevel::Error && line.text.find(needle) != std::string::npos;
    return n;
  }

  std::map<std::string, std::string> scenes;
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
};
