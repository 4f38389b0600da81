// Timed sequences and delayed calls.
#include <functional>

#include "PlatformFixture.h"
#include "game/platform/Time.h"

namespace vgtest {
namespace {

// Runs what the test gives it in start and update, and owns the sequences and calls.
class Timer : public vg::Component {
  VG_COMPONENT(Timer)
 public:
  std::function<void(Timer&)> atStart, eachUpdate;

  static void operations(vg::Operations<Timer>& ops) {
    ops("Countdown", &Timer::countdown);
    ops("Blink", &Timer::blink);
  }
  void countdown() { startSequence(steps("cd", {4.0f})); }
  vg::Sequence blink() { return steps("blink", {0.5f}); }

  void start() override {
    if (atStart) atStart(*this);
  }
  void update() override {
    if (eachUpdate) eachUpdate(*this);
  }
  int frame() const { return time().frameCount; }

  // Notes "<name>.<step>@<frame>" before the first wait and after each.
  vg::Sequence steps(std::string name, std::vector<float> waits) {
    std::string label = name;  // lives in the coroutine frame
    note(label + ".0@" + std::to_string(frame()));
    for (std::size_t i = 0; i < waits.size(); ++i) {
      co_await vg::Wait(waits[i]);
      note(label + "." + std::to_string(i + 1) + "@" + std::to_string(frame()));
    }
  }
  void noteAt(const std::string& what) { note(what + "@" + std::to_string(frame())); }
};

class SequenceTest : public WorldFixture {
 protected:
  SequenceTest() {
    registry.add<Timer>();
    load("objects:\n  - name: T\n    components: [{type: Timer}]\n");
  }
  Timer& timer() { return comp<Timer>("T"); }
};

TEST_F(SequenceTest, AWaitEndsInTheFirstFrameAtOrAfterItsGameTime) {
  // Where the sequence starts, and the frame its second step must run in at 60 fps: four
  // seconds after the game time of the frame it started in.
  struct Case {
    const char* where;
    int startFrame;  // 0: before the first frame, from the test
    int expected;
  };
  const Case cases[] = {{"before the first frame", 0, 240}, {"in start", 1, 241}, {"in update", 10, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    vg::KeyValueStore s;
    vg::Log l;
    vg::Services sv{s, l};
    vg::World w{sv, registry};
    Timer& t = w.createObject("T").addComponent<Timer>();
    if (c.startFrame == 0) t.countdown();
    if (c.startFrame == 1) t.atStart = [](Timer& self) { self.countdown(); };
    if (c.startFrame > 1)
      t.eachUpdate = [n = c.startFrame](Timer& self) {
        if (self.frame() == n) self.countdown();
      };
    for (int f = 1; f < c.expected; ++f) w.frame(1.0f / 60.0f);
    EXPECT_EQ(take(), Trace{"cd.0@" + std::to_string(c.startFrame)}) << "step one runs at once, step two not yet";
    w.frame(1.0f / 60.0f);
    EXPECT_EQ(take(), Trace{"cd.1@" + std::to_string(c.expected)});
    EXPECT_EQ(w.scheduler().pending(), 0u) << "an ended sequence leaves nothing behind";
  }
}

TEST_F(SequenceTest, OverlappingSequencesEachKeepTheirOwnTime) {
  timer().startSequence(timer().steps("a", {1.0f, 1.0f}));
  timer().eachUpdate = [](Timer& self) {
    if (self.frame() == 30) self.startSequence(self.steps("b", {1.0f}));
    if (self.frame() == 45) self.startSequence(self.steps("c", {0.25f}));
  };
  frames(130);
  EXPECT_EQ(take(), (Trace{"a.0@0", "b.0@30", "c.0@45", "a.1@60", "c.1@60", "b.1@90", "a.2@120"}));
}

TEST_F(SequenceTest, ASequenceEndsWithItsObjectButNotWithItsDeactivation) {
  vg::GameObject& other = world.createObject("Other");
  Timer& second = other.addComponent<Timer>();
  timer().countdown();
  second.startSequence(second.steps("second", {4.0f}));
  take();
  frames(10);
  at("T").setActive(false);
  world.destroy(other);
  frames(1);
  EXPECT_EQ(world.findByPath("Other"), nullptr);
  frames(300);
  // Only the deactivated one's sequence went on; the destroyed one's frame was freed (the
  // sanitizer build reports a leak otherwise).
  EXPECT_EQ(take(), Trace{"cd.1@240"});
  EXPECT_EQ(world.scheduler().pending(), 0u);
}

TEST_F(SequenceTest, ASequenceWaitingWhenTheWorldEndsIsFreed) {
  timer().startSequence(timer().steps("long", {100.0f}));
  frames(2);
  EXPECT_EQ(world.scheduler().pending(), 1u);
  // The fixture's world goes now; the sanitizer build checks the frame is not leaked.
}

TEST_F(SequenceTest, StartSequenceByNameRunsTheRegisteredOperation) {
  timer().startSequence("Countdown");
  EXPECT_EQ(take(), Trace{"cd.0@0"});
  EXPECT_EQ(world.scheduler().pending(), 1u);

  timer().startSequence("Blink");  // registered as the sequence itself
  EXPECT_EQ(take(), Trace{"blink.0@0"});
  frames(30);
  EXPECT_EQ(take(), Trace{"blink.1@30"});

  timer().startSequence("NoSuchThing");
  EXPECT_TRUE(log.contains("no sequence named \"NoSuchThing\" on Timer"));
  EXPECT_EQ(world.scheduler().pending(), 1u);
}

TEST_F(SequenceTest, InvokeRunsOnceAfterItsDelayAndInvokeRepeatingUntilCancelled) {
  Timer& t = timer();
  t.invoke([&t] { t.noteAt("once"); }, 1.0f);
  int repeats = 0;
  t.invokeRepeating(
      [&] {
        t.noteAt("tick");
        if (++repeats == 3) t.cancelInvokes();  // from inside the call itself
      },
      0.5f, 0.25f);
  frames(200);
  EXPECT_EQ(take(), (Trace{"tick@30", "tick@45", "once@60", "tick@60"}))
      << "the third tick cancels the rest; the once call was due in that same frame before it";
}

TEST_F(SequenceTest, CancelInvokesStopsCallsButNotSequencesAndOnlyOwnCalls) {
  vg::GameObject& other = world.createObject("Other");
  Timer& mine = timer();
  Timer& theirs = other.addComponent<Timer>();
  mine.countdown();
  mine.invoke([&] { mine.noteAt("mine"); }, 1.0f);
  theirs.invoke([&] { theirs.noteAt("theirs"); }, 1.0f);
  mine.cancelInvokes();
  take();
  frames(240);
  EXPECT_EQ(take(), (Trace{"theirs@60", "cd.1@240"}));
}

TEST_F(SequenceTest, InvokeFromAFrameCountsFromThatFramesTime) {
  timer().eachUpdate = [](Timer& self) {
    if (self.frame() == 10) self.invoke([&self] { self.noteAt("later"); }, 1.0f);
  };
  frames(100);
  EXPECT_EQ(take(), Trace{"later@70"});
}

TEST_F(SequenceTest, CallsOfADestroyedObjectNeverRun) {
  vg::GameObject& other = world.createObject("Other");
  Timer& theirs = other.addComponent<Timer>();
  theirs.invokeRepeating([] { note("ran"); }, 0.1f, 0.1f);
  world.destroy(other);
  frames(30);
  EXPECT_EQ(take(), Trace{});
  EXPECT_EQ(world.scheduler().pending(), 0u);
}

}  // namespace
}  // namespace vgtest
