// Buttons and sliders.
#include "PlatformFixture.h"
#include "game/platform/ui/Widgets.h"

namespace vgtest {
namespace {

class WidgetsTest : public WorldFixture {
 protected:
  WidgetsTest() {
    load(R"(objects:
  - name: Target
    components: [{type: Probe, id: t}]
  - name: Panel
    children:
      - name: Ok
        components:
          - type: Button
            onClick:
              - {target: Target, call: Probe.Add, arg: 2}
              - {target: Target, call: Probe.Say, arg: hello}
              - {target: Target, call: Probe.Ping}
              - {target: Hidden, call: GameObject.SetActive, arg: true}
  - name: Hidden
    active: false
  - name: Volume
    components:
      - {type: Slider, minValue: 0, maxValue: 10, wholeNumbers: true, value: 42}
  - name: Gain
    components:
      - {type: Slider, minValue: -1, maxValue: 1, value: 0.25}
)");
    // Drops whatever loading the scene recorded, so that each test compares only its own trace.
    take();
  }
  vg::Button& ok() { return comp<vg::Button>("Panel/Ok"); }
};

TEST_F(WidgetsTest, SceneBoundListenersRunBeforeThoseAddedInCode) {
  ok().onClick.addListener([] { note("code.first"); });
  ok().onClick.addListener([] { note("code.second"); });
  EXPECT_TRUE(ok().press());
  // The bindings run in the order the scene lists them. The fourth leaves no trace, so its effect
  // is read from Hidden, which starts inactive and is declared after the button that names it.
  EXPECT_EQ(take(), (Trace{"t.Add(2)", "t.Say(hello)", "t.Ping", "code.first", "code.second"}));
  EXPECT_EQ(comp("Target").count, 2);
  EXPECT_TRUE(at("Hidden").activeSelf());

  ok().onClick.removeAllListeners();
  EXPECT_TRUE(ok().press());
  EXPECT_EQ(take(), (Trace{"t.Add(2)", "t.Say(hello)", "t.Ping"})) << "scene bindings stay";
}

TEST_F(WidgetsTest, ANonInteractableDisabledOrInactiveButtonDoesNothing) {
  ok().onClick.addListener([] { note("code"); });
  ok().interactable = false;
  EXPECT_FALSE(ok().press());
  ok().interactable = true;
  ok().setEnabled(false);
  EXPECT_FALSE(ok().press());
  ok().setEnabled(true);
  // The button itself stays enabled and interactable here; the inactive parent alone must stop the
  // press.
  at("Panel").setActive(false);
  EXPECT_FALSE(ok().press());
  // The trace is not taken between the presses, so this one check covers all three refusals.
  EXPECT_EQ(take(), Trace{});
  at("Panel").setActive(true);
  EXPECT_TRUE(ok().press());
}

TEST_F(WidgetsTest, ABindingToADestroyedTargetIsSkipped) {
  ok().onClick.addListener([] { note("code"); });
  world.destroy(at("Target"));
  // The frame lets the removal take effect before the press, and take() then drops anything it
  // recorded. Of the trace, only the listener added in code is left.
  frames(1);
  take();
  EXPECT_TRUE(ok().press());
  EXPECT_EQ(take(), Trace{"code"});
}

TEST_F(WidgetsTest, ASliderKeepsItsValueInRange) {
  vg::Slider& volume = comp<vg::Slider>("Volume");
  EXPECT_EQ(volume.value(), 10.0f) << "the scene's value is brought into range";
  vg::Slider& gain = comp<vg::Slider>("Gain");
  EXPECT_EQ(gain.value(), 0.25f);

  int told = 0;
  volume.onValueChanged.addListener([&] { ++told; });
  // Starting from 10, the values kept are 0, 3, 3, 10 and 4. The second 2.6 rounds to the 3
  // already held, so five calls notify four times. Values are both rounded and clamped.
  const std::pair<float, float> cases[] = {{-3, 0}, {2.6f, 3}, {2.6f, 3}, {100, 10}, {4.4f, 4}};
  for (auto [asked, kept] : cases) {
    volume.setValue(asked);
    EXPECT_EQ(volume.value(), kept) << asked;
  }
  EXPECT_EQ(told, 4) << "a value that does not change tells no one";

  // The silent setter still clamps, -50 to 0, but must leave the count at 4.
  volume.setValueWithoutNotify(-50);
  EXPECT_EQ(volume.value(), 0.0f);
  EXPECT_EQ(told, 4);

  gain.setValue(5);
  EXPECT_EQ(gain.value(), 1.0f);
  gain.setValue(-0.3f);
  EXPECT_EQ(gain.value(), -0.3f) << "without wholeNumbers the value is not rounded";
}

}  // namespace
}  // namespace vgtest
