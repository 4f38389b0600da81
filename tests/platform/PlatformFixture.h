#pragma once
// A world over an in-memory store with the engine's own classes and a few probe components
// that write what the engine calls on them into one shared trace.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/platform/GameObject.h"
#include "game/platform/PlatformClasses.h"
#include "game/platform/Physics.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"

namespace vgtest {

inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}
inline void note(const std::string& line) { trace().push_back(line); }

// Records its lifecycle hooks as "<id>.<hook>"; carries one field of each common kind.
class Probe : public vg::Component {
  VG_COMPONENT(Probe)
 public:
  std::string id;
  int count = 0;
  float speed = 0;
  bool flag = false;
  vg::Vec3 offset{};
  vg::ObjectRef target;
  vg::Ref<Probe> peer;

  void fields(vg::FieldVisitor& v) override {
    v.field("id", id);
    v.field("count", count);
    v.field("speed", speed);
    v.field("flag", flag);
    v.field("offset", offset);
    v.field("target", target, vg::Optional);
    v.field("peer", peer, vg::Optional);
  }
  static void operations(vg::Operations<Probe>& ops) {
    ops("Ping", &Probe::ping);
    ops("Add", &Probe::add);
    ops("Say", &Probe::say);
  }
  void ping() { note(id + ".Ping"); }
  void add(int n) {
    count += n;
    note(id + ".Add(" + std::to_string(n) + ")");
  }
  void say(const std::string& s) { note(id + ".Say(" + s + ")"); }

  void awake() override { note(id + ".awake"); }
  void onEnable() override { note(id + ".onEnable"); }
  void onDisable() override { note(id + ".onDisable"); }
  void start() override { note(id + ".start"); }
  void update() override { note(id + ".update"); }
  void lateUpdate() override { note(id + ".lateUpdate"); }
};

// A component that must be given a target.
class Needy : public vg::Component {
  VG_COMPONENT(Needy)
 public:
  vg::ObjectRef must;
  void fields(vg::FieldVisitor& v) override { v.field("must", must); }
};

// Counts fixed steps and records trigger contacts as "<id>.enter:<other object>".
class Sensor : public vg::Component {
  VG_COMPONENT(Sensor)
 public:
  std::string id;
  int fixedSteps = 0;
  void fields(vg::FieldVisitor& v) override { v.field("id", id); }
  void fixedUpdate() override { ++fixedSteps; }
  void onTriggerEnter(vg::Collider& other) override { note(id + ".enter:" + other.gameObject().name()); }
  void onTriggerStay(vg::Collider& other) override { note(id + ".stay:" + other.gameObject().name()); }
  void onTriggerExit(vg::Collider& other) override { note(id + ".exit:" + other.gameObject().name()); }
};

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() {
    trace().clear();
    vg::registerPlatformClasses(registry);
    registry.add<Probe>();
    registry.add<Needy>();
    registry.add<Sensor>();
    world.setSceneSource([this](vg::World& w, const std::string& name) {
      vg::buildScene(w, scenes.at(name), "test.yaml");
    });
  }
  ~WorldFixture() override { trace().clear(); }

  // Loads `text` as the scene "x" (at once for the first scene, at the end of the next
  // frame for later ones).
  void load(const std::string& text, const std::string& name = "x") {
    scenes[name] = text;
    world.loadScene(name);
  }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world.frame(dt);
  }
  vg::GameObject& at(const std::string& path) {
    vg::GameObject* o = world.findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T = Probe>
  T& comp(const std::string& path) {
    T* c = at(path).getComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  // The trace since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(trace());
    return out;
  }

  std::map<std::string, std::string> scenes;
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
};

using Trace = std::vector<std::string>;

}  // namespace vgtest
