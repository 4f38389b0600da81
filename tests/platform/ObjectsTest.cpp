// Destroying, keeping across loads, finding by tag and copying objects.
#include <algorithm>

#include "PlatformFixture.h"
#include "game/platform/ui/Widgets.h"

namespace vgtest {
namespace {

class ObjectsTest : public WorldFixture {};

// Destroys its target in update, then reports in lateUpdate whether the target is still
// there in the same frame.
class Destroyer : public vg::Component {
  VG_COMPONENT(Destroyer)
 public:
  // Empty until the test sets it, so the first frames destroy nothing.
  vg::ObjectRef target;
  bool targetSeenInLateUpdate = false;
  void update() override {
    // Once the target is gone the reference reads as empty, so later frames skip the call instead
    // of using a dead object.
    if (target) world().destroy(*target);
  }
  void lateUpdate() override { targetSeenInLateUpdate = static_cast<bool>(target); }
};

TEST_F(ObjectsTest, DestroyWaitsForTheEndOfTheFrameAndThenReferencesReadAsEmpty) {
  load(R"(objects:
  - name: Victim
    components: [{type: Probe, id: v}]
    children:
      - name: Child
        components: [{type: Probe, id: vc}]
  - name: Holder
    components: [{type: Probe, id: h, target: Victim, peer: Victim/Child}]
)");
  Probe& holder = comp("Holder");
  // The Destroyer sits on Holder, which outlives the victim, so its flag can still be read after
  // the frame.
  Destroyer& d = at("Holder").addComponent<Destroyer>();
  const vg::ObjectRef child(&at("Victim/Child"));
  frames(1);
  // Throws away the records of waking and starting, so the next trace holds one ordinary frame
  // only.
  take();
  d.target = &at("Victim");
  frames(1);
  EXPECT_TRUE(d.targetSeenInLateUpdate);
  const Trace t = take();
  // Both run their whole frame, then leave with onDisable.
  const Trace tail(t.end() - 2, t.end());
  // The parent is disabled before its child, and these two lines come after every update and
  // lateUpdate of the frame.
  EXPECT_EQ(tail, (Trace{"v.onDisable", "vc.onDisable"}));
  EXPECT_FALSE(holder.target);
  EXPECT_FALSE(holder.peer);
  EXPECT_EQ(holder.peer.get(), nullptr);
  EXPECT_FALSE(child);
  EXPECT_EQ(world.findByPath("Victim"), nullptr);
  EXPECT_EQ(world.findByPath("Victim/Child"), nullptr);
  // Only Holder is left: destroying Victim took Child with it, though nobody asked for Child by
  // name.
  EXPECT_EQ(world.objects().size(), 1u);
  frames(1);
  EXPECT_EQ(take(), (Trace{"h.update", "h.lateUpdate"}));
}

TEST_F(ObjectsTest, DestroyingTwiceOrAParentAndItsChildIsHarmless) {
  vg::GameObject& p = world.createObject("P");
  vg::GameObject& c = world.createObject("C", &p);
  // All three requests wait for the end of the same frame. C is then due twice, by itself and as a
  // child of P, and P is due twice as well.
  world.destroy(c);
  world.destroy(p);
  world.destroy(p);
  frames(1);
  EXPECT_TRUE(world.objects().empty());
}

TEST_F(ObjectsTest, OnlyObjectsKeptAcrossLoadsSurviveALoad) {
  load(R"(objects:
  - name: Keeper
    keepAcrossLoads: true
    components: [{type: Probe, id: keeper}]
  - name: Gone
    components: [{type: Probe, id: gone}]
)",
       "first");
  vg::GameObject& kidOfGone = world.createObject("Kid", &at("Gone"));
  world.keepAcrossLoads(kidOfGone);  // keeps its root, "Gone", too
  // Made by code and not marked to be kept, so it must go with the old scene.
  vg::GameObject& loose = world.createObject("Loose");
  const vg::ObjectRef keeper(&at("Keeper")), looseRef(&loose);
  frames(1);
  take();

  load(R"(objects:
  - name: Fresh
    components: [{type: Probe, id: fresh}]
)",
       "second");
  EXPECT_EQ(world.sceneName(), "first") << "a later load waits for the end of a frame";
  // The new scene replaces the old one at the end of this frame. Fresh wakes there, but its start
  // waits for the next frame.
  frames(1);
  EXPECT_EQ(world.sceneName(), "second");
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(looseRef);
  EXPECT_NE(world.findByPath("Gone/Kid"), nullptr);
  const Trace t = take();
  // A kept object goes on living as it was and is not woken a second time.
  EXPECT_EQ(std::count(t.begin(), t.end(), "keeper.awake"), 0);
  EXPECT_NE(std::find(t.begin(), t.end(), "fresh.awake"), t.end());
  frames(1);
  // Kept objects come before those of the new scene in both passes. Gone is still here because
  // keeping Kid kept its root.
  EXPECT_EQ(take(), (Trace{"fresh.start", "keeper.update", "gone.update", "fresh.update", "keeper.lateUpdate",
                           "gone.lateUpdate", "fresh.lateUpdate"}));
}

TEST_F(ObjectsTest, FindAllWithTagSeesActiveObjectsInCreationOrder) {
  // B is inactive itself, while F is active but lies under an inactive parent. Both must be missed
  // at first; G has another tag.
  load(R"(objects:
  - {name: A, tag: Coin}
  - name: B
    tag: Coin
    active: false
  - name: C
    children:
      - {name: D, tag: Coin}
  - name: E
    active: false
    children:
      - {name: F, tag: Coin}
  - {name: G, tag: Other}
  - {name: H, tag: Coin}
)");
  auto names = [this] {
    std::vector<std::string> out;
    for (vg::GameObject* o : world.findAllWithTag("Coin")) out.push_back(o->name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "D", "H"}));
  at("E").setActive(true);
  at("B").setActive(true);
  // E was switched on before B, yet B comes first: the order is that of creation, not of
  // activation.
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "D", "F", "H"}));
  EXPECT_EQ(world.findWithTag("Coin"), &at("A"));
  EXPECT_EQ(world.findWithTag("Nothing"), nullptr);
}

TEST_F(ObjectsTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopies) {
  // The references cover three cases: out of the tree (Outside), down to a child (Wheel) and back
  // up to the root (Template). The second probe on Wheel is disabled, to see that this is copied
  // too.
  load(R"(objects:
  - name: Outside
  - name: Template
    active: true
    components:
      - {type: Probe, id: root, count: 7, speed: 2.5, flag: true, offset: [1, 2, 3], target: Outside, peer: Template/Wheel}
    children:
      - name: Wheel
        tag: Wheel
        position: [1, 0, 0]
        components:
          - {type: Probe, id: wheel, target: Template, peer: Template}
          - {type: Probe, id: spare, enabled: false}
)");
  frames(1);
  take();
  vg::GameObject& copy = world.instantiate(at("Template"), {10, 0, 0}, vg::Quat::euler(0, 90, 0));
  // The copies wake inside the call, before any frame runs. The spare probe is woken but gets no
  // onEnable, because it is disabled.
  EXPECT_EQ(take(), (Trace{"root.awake", "root.onEnable", "wheel.awake", "wheel.onEnable", "spare.awake"}));

  ASSERT_NE(&copy, &at("Template"));
  ASSERT_EQ(copy.children().size(), 1u);
  vg::GameObject& wheel = *copy.children()[0];
  EXPECT_EQ(wheel.name(), "Wheel");
  EXPECT_EQ(wheel.tag(), "Wheel");
  // A turn of 90 degrees about y takes the wheel's local (1, 0, 0) to (0, 0, -1), and adding the
  // copy's place (10, 0, 0) gives (10, 0, -1).
  const vg::Vec3 wp = wheel.transform().position();
  EXPECT_NEAR(wp.x, 10, 1e-4);
  EXPECT_NEAR(wp.z, -1, 1e-4);

  Probe& root = *copy.getComponent<Probe>();
  EXPECT_EQ(root.count, 7);
  EXPECT_EQ(root.speed, 2.5f);
  EXPECT_TRUE(root.flag);
  EXPECT_EQ(root.offset, (vg::Vec3{1, 2, 3}));
  EXPECT_EQ(root.target.get(), &at("Outside")) << "a reference out of the copied tree stays";
  EXPECT_EQ(root.peer.get(), wheel.getComponent<Probe>()) << "a reference inside points at the copy";

  const auto wheelProbes = wheel.getComponents<Probe>();
  ASSERT_EQ(wheelProbes.size(), 2u);
  EXPECT_EQ(wheelProbes[0]->target.get(), &copy);
  EXPECT_EQ(wheelProbes[0]->peer.get(), &root);
  EXPECT_FALSE(wheelProbes[1]->enabled());

  // The template is untouched.
  Probe& original = comp("Template");
  EXPECT_EQ(original.peer.get(), &comp("Template/Wheel"));
  EXPECT_EQ(comp("Template/Wheel").target.get(), &at("Template"));

  frames(1);
  const Trace t = take();
  // The template's own probe started in the frame before the copy was made, so this one start
  // belongs to the copy. The disabled spare starts on neither tree.
  EXPECT_EQ(std::count(t.begin(), t.end(), "root.start"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "spare.start"), 0);
}

TEST_F(ObjectsTest, InstantiateCopiesSceneBindingsOntoTheCopies) {
  load(R"(objects:
  - name: Outside
    components: [{type: Probe, id: outside}]
  - name: Panel
    components: [{type: Probe, id: panel}]
    children:
      - name: Ok
        components:
          - type: Button
            onClick:
              - {target: Panel, call: Probe.Ping}
              - {target: Outside, call: Probe.Ping}
)");
  vg::GameObject& copy = world.instantiate(at("Panel"), {}, vg::Quat::identity());
  // The copy has the same id as its template, so without a new one the trace could not tell which
  // of the two was called.
  copy.getComponent<Probe>()->id = "copy";
  take();
  ASSERT_TRUE(copy.children()[0]->getComponent<vg::Button>()->press());
  // The bindings run in the order listed. The call to Panel now goes to the copy, while the one to
  // Outside, which was not copied, keeps its target.
  EXPECT_EQ(take(), (Trace{"copy.Ping", "outside.Ping"}));
}

}  // namespace
}  // namespace vgtest
