// The scenes checked at start are kept built, and a load of one copies it: the copy must be
// the scene its files build, object for object and field for field, with every reference
// pointing into the world that loaded it, never into the one that keeps the checked scene.
#include <gtest/gtest.h>

#include <sstream>

#include "game/GameClasses.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/CheckedScenes.h"
#include "game/platform/scene/SceneLoader.h"
#include "tests/app/CityDump.h"

namespace {

// Every reference of a component that is set, and whether it points into `world`.
class ForeignRefs final : public vg::FieldVisitor {
 public:
  explicit ForeignRefs(const vg::World& world) : world_(world) {}
  // Whether a reference is needed or optional makes no difference here; only where it points is
  // looked at.
  void field(const char*, vg::ObjectRef& r, vg::Need) override { see(r.get()); }
  void field(const char*, std::vector<vg::ObjectRef>& v) override {
    for (auto& r : v) see(r.get());
  }
  void field(const char*, vg::ComponentRefBase& r, vg::Need) override { see(r.getBase()); }
  void field(const char*, vg::ComponentRefArrayBase& v) override {
    for (std::size_t i = 0; i < v.size(); ++i) see(v.at(i).getBase());
  }
  // A binding made in the scene holds a reference to its target, so a button's event can point
  // into the wrong world just as a field can.
  void field(const char*, vg::Event& e) override {
    for (const auto& b : e.sceneBindings()) see(b.target.get());
  }
  // Records are visited with this same visitor, so the references inside them add to the same two
  // counts.
  void field(const char*, vg::RecordListBase& v) override {
    for (std::size_t i = 0; i < v.size(); ++i) v.visit(i, *this);
  }
  int seen = 0, foreign = 0;

 private:
  // Unset references are left out of both counts. The rest are told apart by the address of the
  // world their object belongs to, so an equal object in another world still counts as foreign.
  void see(const vg::GameObject* o) {
    if (!o) return;
    ++seen;
    foreign += &o->world() != &world_;
  }
  // A component is judged by the object it sits on; an unset one is passed on as a null object and
  // skipped above.
  void see(const vg::Component* c) { see(c ? &c->gameObject() : nullptr); }
  const vg::World& world_;
};

// Plain text and counts only, so the result stays valid after the world it was read from is
// destroyed.
struct Loaded {
  std::string dump;
  int refs = 0, foreign = 0;
};

// The scene as its source leaves it, before anything wakes.
Loaded load(const vg::ClassRegistry& registry, const vg::World::SceneSource& source, const std::string& name) {
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
  Loaded out;
  // The given source runs first and the world is read in the same callback, which is the last
  // moment before the loaded components wake.
  world.setSceneSource([&](vg::World& w, const std::string& scene) {
    source(w, scene);
    std::ostringstream text;
    ForeignRefs refs(w);
    for (const vg::GameObject* root : w.roots()) citydump::dumpObject(text, *root);
    for (const auto& o : w.objects())
      for (const auto& c : o->components()) c->fields(refs);
    out = {text.str(), refs.seen, refs.foreign};
  });
  // No scene is running yet, so the load happens inside this call and `out` is filled when it
  // returns.
  world.loadScene(name);
  return out;
}

TEST(CheckedScenes, ACheckedSceneLoadsAsTheCopyOfWhatItsFilesBuild) {
  vg::ClassRegistry registry;
  game::registerGameClasses(registry);
  registry.resetAllStatics();
  const auto files = std::make_shared<vg::SceneFiles>();
  const auto build = vg::sceneSourceFromDirectory(std::filesystem::path(VIAGORA_SOURCE_ASSETS) / "scenes", files);
  auto checked = std::make_shared<vg::CheckedScenes>(registry, build);
  checked->check("Cidade");
  checked->check("MenuPrincipal");
  const auto copying = vg::sceneSourceCopyingChecked(checked, build);
  for (const char* scene : {"Cidade", "MenuPrincipal"}) {
    SCOPED_TRACE(scene);
    const Loaded built = load(registry, build, scene);
    const Loaded copied = load(registry, copying, scene);
    // Compared as a bool so that a failure does not print two whole scene dumps.
    EXPECT_TRUE(copied.dump == built.dump) << "the copy differs from the build";
    // With no references at all, the check for foreign ones would pass without proving anything.
    EXPECT_GT(copied.refs, 0);
    EXPECT_EQ(copied.foreign, 0) << "references into the world that keeps the checked scene";
    // The kept scene is not used up by a copy.
    EXPECT_TRUE(load(registry, copying, scene).dump == built.dump);
  }
  EXPECT_EQ(checked->roots("Nowhere"), nullptr);
  registry.resetAllStatics();
}

// A component that cannot be copied: a scene holding one is built from its files again.
class OnlyOne : public vg::Component {
  VG_COMPONENT(OnlyOne)
 public:
  OnlyOne() = default;
  // Declaring this constructor also takes away the implicit default one, hence the explicit
  // default above.
  OnlyOne(const OnlyOne&) = delete;
};

TEST(CheckedScenes, ASceneThatCannotBeCopiedIsBuiltAgain) {
  vg::ClassRegistry registry;
  game::registerGameClasses(registry);
  registry.add<OnlyOne>();
  const std::map<std::string, std::string> scenes{
      {"copied", "objects:\n  - name: A\n    children:\n      - name: B\n"},
      {"built", "objects:\n  - name: A\n  - name: C\n    components:\n      - type: OnlyOne\n"}};
  // Counts the runs of the build source, which is how the test tells a copy from a build: a copy
  // leaves the number unchanged.
  int builds = 0;
  const vg::World::SceneSource build = [&](vg::World& w, const std::string& name) {
    ++builds;
    vg::buildScene(w, scenes.at(name), name + ".yaml");
  };
  auto checked = std::make_shared<vg::CheckedScenes>(registry, build);
  checked->check("copied");
  checked->check("built");
  // One build for each check. Holding the uncopyable component is no error in itself, so "built"
  // passes its check too.
  ASSERT_EQ(builds, 2);
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
  world.setSceneSource(vg::sceneSourceCopyingChecked(checked, build));
  world.loadScene("copied");
  EXPECT_EQ(builds, 2) << "copied, not built";
  EXPECT_NE(world.findByPath("A/B"), nullptr);
  world.loadScene("built");
  // The "copied" scene is running by now, so the second load waits for the end of a frame. Without
  // this frame the build count would still be 2.
  world.frame(1.0f / 60.0f);
  EXPECT_EQ(builds, 3);
  // A stands before C and could be copied before the component on C stops the copy. A leftover A
  // beside the freshly built A and C would make three roots.
  ASSERT_EQ(world.roots().size(), 2u) << "nothing half copied before the build";
  EXPECT_NE(world.findByPath("C")->getComponent<OnlyOne>(), nullptr);
}

TEST(CheckedScenes, ASceneThatFailsItsCheckIsNotKept) {
  vg::ClassRegistry registry;
  game::registerGameClasses(registry);
  const std::map<std::string, std::string> scenes{
      {"bad", "objects:\n  - name: A\n    components:\n      - type: Nope\n"},
      {"good", "objects:\n  - name: A\n    children:\n      - name: B\n"}};
  vg::CheckedScenes checked(registry, [&](vg::World& w, const std::string& name) {
    vg::buildScene(w, scenes.at(name), name + ".yaml");
  });
  // "Nope" is not a registered class, so the build throws, and the error passes through check() to
  // the caller.
  EXPECT_THROW(checked.check("bad"), vg::SceneError);
  EXPECT_EQ(checked.roots("bad"), nullptr);
  // The same object goes on to check a good scene, so one failure does not spoil it for later
  // ones.
  checked.check("good");
  ASSERT_NE(checked.roots("good"), nullptr);
  ASSERT_EQ(checked.roots("good")->size(), 1u);
  // Only A is a root; B hangs under it and is reached through its children.
  EXPECT_EQ(checked.roots("good")->front()->children().size(), 1u);
}

}  // namespace
