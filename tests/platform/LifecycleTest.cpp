// The order in which the world calls its components' hooks.
#include <functional>
#include <vector>

#include "PlatformFixture.h"

namespace vgtest {
namespace {

// Runs, in its per-frame step, what the test gave it: switches of other components mid-frame.
class Switcher : public vg::Component {
  VG_COMPONENT(Switcher)
 public:
  // Run in order within a single update, so later actions see what earlier ones did. An action
  // must not add to this list, as that could invalidate the loop walking it.
  std::vector<std::function<void()>> actions;
  void update() override {
    for (auto& a : actions) a();
    // Emptied so that the switches happen in one frame only and the following frame shows their
    // lasting effect.
    actions.clear();
  }
};

class LifecycleTest : public WorldFixture {
 protected:
  // The type has to be registered before a test loads a scene that names Switcher.
  LifecycleTest() { registry.add<Switcher>(); }
};

TEST_F(LifecycleTest, SceneCreationStepsAllRunBeforeAnyStartThenUpdateAndLateUpdate) {
  load(R"(objects:
  - name: A
    components:
      - {type: Probe, id: a1}
      - {type: Probe, id: a2}
    children:
      - name: B
        components: [{type: Probe, id: b}]
  - name: C
    components: [{type: Probe, id: c}]
)");
  // No frame has run yet: loading alone awakes and enables. The two hooks come as a pair for each
  // component, in scene order with a parent before its child. take() also empties the trace, so
  // each later check sees only what is new.
  EXPECT_EQ(take(), (Trace{"a1.awake", "a1.onEnable", "a2.awake", "a2.onEnable", "b.awake", "b.onEnable",
                           "c.awake", "c.onEnable"}));
  frames(1);
  // Each phase finishes for all components before the next begins, so an update can count on every
  // start having run.
  EXPECT_EQ(take(), (Trace{"a1.start", "a2.start", "b.start", "c.start", "a1.update", "a2.update", "b.update",
                           "c.update", "a1.lateUpdate", "a2.lateUpdate", "b.lateUpdate", "c.lateUpdate"}));
  frames(1);
  EXPECT_EQ(take(), (Trace{"a1.update", "a2.update", "b.update", "c.update", "a1.lateUpdate", "a2.lateUpdate",
                           "b.lateUpdate", "c.lateUpdate"}));
}

TEST_F(LifecycleTest, AComponentOnAnInactiveObjectAwakesAndStartsOnlyOnceActivated) {
  load(R"(objects:
  - name: Off
    active: false
    components: [{type: Probe, id: off}]
    children:
      - name: Kid
        components: [{type: Probe, id: kid}]
)");
  frames(3);
  EXPECT_EQ(take(), Trace{});

  // The child alone is active in itself but not in the hierarchy.
  at("Off/Kid").setActive(false);
  // Switching the child off and on changes only its own flag; with its parent still inactive, no
  // hook may run.
  at("Off/Kid").setActive(true);
  frames(1);
  EXPECT_EQ(take(), Trace{});

  at("Off").setActive(true);
  // The hooks run inside setActive itself, before any frame, while start waits for the next frame.
  EXPECT_EQ(take(), (Trace{"off.awake", "off.onEnable", "kid.awake", "kid.onEnable"}));
  frames(2);
  EXPECT_EQ(take(), (Trace{"off.start", "kid.start", "off.update", "kid.update", "off.lateUpdate", "kid.lateUpdate",
                           "off.update", "kid.update", "off.lateUpdate", "kid.lateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledComponentAwakesButGetsNoEnableStartOrUpdateUntilEnabled) {
  load(R"(objects:
  - name: A
    components:
      - {type: Probe, id: on}
      - {type: Probe, id: off, enabled: false}
)");
  // Being disabled holds back onEnable but not awake, unlike sitting on an inactive object, which
  // holds back both.
  EXPECT_EQ(take(), (Trace{"on.awake", "on.onEnable", "off.awake"}));
  frames(1);
  EXPECT_EQ(take(), (Trace{"on.start", "on.update", "on.lateUpdate"}));

  // Components come back in the order the scene lists them, so index 1 is the one with id off.
  Probe& off = *at("A").getComponents<Probe>()[1];
  off.setEnabled(true);
  EXPECT_EQ(take(), Trace{"off.onEnable"});
  frames(1);
  // The late start still comes before the frame's first update, even that of a component which
  // started earlier.
  EXPECT_EQ(take(), (Trace{"off.start", "on.update", "off.update", "on.lateUpdate", "off.lateUpdate"}));

  off.setEnabled(false);
  EXPECT_EQ(take(), Trace{"off.onDisable"});
  frames(1);
  EXPECT_EQ(take(), (Trace{"on.update", "on.lateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentStopsItsChildrenAndReactivatingDoesNotAwakeOrStartAgain) {
  load(R"(objects:
  - name: P
    components: [{type: Probe, id: p}]
    children:
      - name: C
        components: [{type: Probe, id: c}]
)");
  frames(1);
  // Drops the creation and first-frame hooks, so what follows shows only the switching.
  take();

  at("P").setActive(false);
  EXPECT_EQ(take(), (Trace{"p.onDisable", "c.onDisable"}));
  EXPECT_FALSE(at("P/C").activeInHierarchy());
  EXPECT_TRUE(at("P/C").activeSelf());
  frames(2);
  EXPECT_EQ(take(), Trace{});

  at("P").setActive(true);
  EXPECT_EQ(take(), (Trace{"p.onEnable", "c.onEnable"}));
  frames(1);
  EXPECT_EQ(take(), (Trace{"p.update", "c.update", "p.lateUpdate", "c.lateUpdate"}));
}

TEST_F(LifecycleTest, AComponentSwitchedOffBeforeItsFirstFrameStartsOnceWhenBackOn) {
  load(R"(objects:
  - name: A
    components: [{type: Probe, id: a}]
)");
  // At this point the component is awake but has not started, and the frame below must pass
  // without starting it.
  at("A").setActive(false);
  frames(1);
  at("A").setActive(true);
  at("A").setActive(false);
  // By now it has been switched on three times, counting the load, and start must still run only
  // once.
  at("A").setActive(true);
  take();
  frames(2);
  EXPECT_EQ(take(), (Trace{"a.start", "a.update", "a.lateUpdate", "a.update", "a.lateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectMadeInCodeRunsItsCreationStepsOnActivationAndStartsNextFrame) {
  load("objects: []\n");
  vg::GameObject& o = world.createObject("Made");
  // Deactivating before the component is added holds back awake, so the id is already set when the
  // first hook writes to the trace.
  o.setActive(false);
  o.addComponent<Probe>().id = "m";
  EXPECT_EQ(take(), Trace{});
  o.setActive(true);
  EXPECT_EQ(take(), (Trace{"m.awake", "m.onEnable"}));
  frames(1);
  EXPECT_EQ(take(), (Trace{"m.start", "m.update", "m.lateUpdate"}));
}

TEST_F(LifecycleTest, AComponentSwitchedMidFrameIsCalledOnlyWhenItsTurnIsStillAhead) {
  load(R"(objects:
  - {name: Early, components: [{type: Probe, id: early}]}
  - {name: S, components: [{type: Switcher}]}
  - {name: Late1, components: [{type: Probe, id: late1}]}
  - {name: Late2, components: [{type: Probe, id: late2}]}
  - {name: Late3, components: [{type: Probe, id: late3}]}
)");
  frames(1);
  // Late1, Late2 and Late3 have all started in the frame above, so no start shows up in the traces
  // below.
  comp("Late2").setEnabled(false);
  at("Late3").setActive(false);
  take();
  auto& s = comp<Switcher>("S");
  // S stands between Early and the Late objects, so when these run Early has had its update and
  // the others have not. The lambdas capture locals by reference, which holds because they run
  // within this test.
  s.actions = {[&] { comp("Early").setEnabled(false); },  // its turn passed: not called again
               [&] { comp("Early").setEnabled(true); },
               [&] { comp("Late1").setEnabled(false); },  // before its turn: not called
               [&] { comp("Late2").setEnabled(true); },   // ahead of the walk: called
               [&] { at("Late3").setActive(true); },
               [&] { world.destroy(at("Late3")); }};      // visited until the frame's end
  frames(1);
  // Early is back on before the lateUpdate walk and so is in it, but gets no second update. Late1
  // gets neither call. Late3, though destroyed, still gets both, and its onDisable comes last.
  EXPECT_EQ(take(), (Trace{"early.update", "early.onDisable", "early.onEnable", "late1.onDisable", "late2.onEnable",
                           "late3.onEnable", "late2.update", "late3.update", "early.lateUpdate", "late2.lateUpdate",
                           "late3.lateUpdate", "late3.onDisable"}));
  frames(1);
  // Late1 is still off and Late3 is gone, so only Early and Late2 remain.
  EXPECT_EQ(take(), (Trace{"early.update", "late2.update", "early.lateUpdate", "late2.lateUpdate"}));
}

}  // namespace
}  // namespace vgtest
