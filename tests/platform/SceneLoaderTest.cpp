// Scene files: what the loader builds and how it reports a broken file.
#include "PlatformFixture.h"
#include "game/platform/ui/Widgets.h"

namespace vgtest {
namespace {

// Every refusal test goes through errorOf, which turns the loader's exception into text that can
// be searched. The base fixture supplies the world, the trace of steps run and the named scene
// texts.
class SceneLoaderTest : public WorldFixture {
 protected:
  // The loader's message for `text`, or "" if it loads.
  std::string errorOf(const std::string& text) {
    // Only vg::SceneError is caught. An exception of another type escapes and fails the test, so
    // it is not taken for a proper refusal.
    try {
      load(text);
    } catch (const vg::SceneError& e) {
      return e.what();
    }
    // The empty string stands for "loaded", so a caller must check for it before searching the
    // message.
    return "";
  }
};

// The cases share one world and run one after another, so a refused scene that left something
// behind would also disturb the cases after it.
TEST_F(SceneLoaderTest, ABrokenSceneIsRefusedNamingFileLineObjectAndField) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> fragments;
  };
  const Case cases[] = {
      {"unknown component class",
       R"(objects:
  - name: A
    components:
      - type: Nope
)",
       {"test.yaml:4:", "object \"A\"", "unknown component class \"Nope\""}},
      {"unknown field",
       R"(objects:
  - name: A
    components:
      - type: Probe
        id: a
        bogus: 3
)",
       {"test.yaml:6:", "object \"A\"", "component Probe", "field \"bogus\"", "no such field"}},
      {"unknown field with its value on the lines below: the key's line",
       R"(objects:
  - name: A
    components:
      - type: Probe
        bogus:
          - 1
          - 2
)",
       {"test.yaml:5:", "field \"bogus\"", "no such field"}},
      {"a word for a number",
       R"(objects:
  - name: A
    children:
      - name: B
        components:
          - type: Probe
            speed: fast
)",
       {"test.yaml:7:", "object \"A/B\"", "field \"speed\"", "expected a number", "\"fast\""}},
      {"a fraction for a whole number",
       R"(objects:
  - name: A
    components: [{type: Probe, count: 2.5}]
)",
       {"test.yaml:3:", "field \"count\"", "expected a whole number"}},
      {"a short vector",
       R"(objects:
  - name: A
    components:
      - type: Probe
        offset: [1, 2]
)",
       {"test.yaml:5:", "field \"offset\"", "expected [x, y, z]"}},
      {"a reference to nothing",
       R"(objects:
  - name: A
    components:
      - type: Probe
        target: B/Missing
  - name: B
)",
       {"test.yaml:5:", "object \"A\"", "field \"target\"", "no object at path \"B/Missing\""}},
      {"a component reference to an object without that component",
       R"(objects:
  - name: A
    components:
      - type: Probe
        peer: B
  - name: B
)",
       {"test.yaml:5:", "field \"peer\"", "object \"B\" has no Probe component"}},
      {"a required reference left out",
       R"(objects:
  - name: A
    children:
      - name: B
        components:
          - type: Needy
)",
       {"test.yaml:6:", "object \"A/B\"", "field \"must\"", "this reference must be set"}},
      {"a required reference left empty",
       R"(objects:
  - name: A
    components:
      - type: Needy
        must: ""
)",
       {"test.yaml:5:", "field \"must\"", "this reference must be set"}},
      {"a field given twice",
       R"(objects:
  - name: A
    components:
      - type: Probe
        speed: 1
        speed: 2
)",
       {"test.yaml:6:", "object \"A\"", "\"speed\" is given twice"}},
      {"an object key given twice",
       R"(objects:
  - name: A
    tag: One
    tag: Two
)",
       {"test.yaml:4:", "\"tag\" is given twice"}},
      {"a binding to an unknown operation",
       R"(objects:
  - name: A
    components: [{type: Probe}]
  - name: B
    components:
      - type: Button
        onClick:
          - {target: A, call: Probe.Fly}
)",
       {"test.yaml:8:", "object \"B\"", "component Button", "field \"onClick\"", "Probe has no operation \"Fly\""}},
      {"a binding argument of the wrong type",
       R"(objects:
  - name: A
    components: [{type: Probe}]
  - name: B
    components:
      - type: Button
        onClick:
          - {target: A, call: Probe.Ping}
          - target: A
            call: Probe.Add
            arg: lots
)",
       {"test.yaml:11:", "object \"B\"", "field \"onClick\"", "expected a whole number", "\"lots\""}},
      {"a binding without its argument",
       R"(objects:
  - name: A
    components:
      - type: Button
        onClick: [{target: A, call: GameObject.SetActive}]
)",
       {"test.yaml:5:", "GameObject.SetActive needs an \"arg\" (bool)"}},
      {"an argument to an operation that takes none",
       R"(objects:
  - name: A
    components:
      - type: Probe
      - type: Button
        onClick: [{target: A, call: Probe.Ping, arg: 1}]
)",
       {"test.yaml:6:", "Probe.Ping takes no argument"}},
      {"a binding to an object without the class",
       R"(objects:
  - name: A
    components:
      - type: Button
        onClick: [{target: A, call: Probe.Ping}]
)",
       {"test.yaml:5:", "object \"A\" has no Probe component to call"}},
      {"a binding to an unknown class",
       R"(objects:
  - name: A
    components:
      - type: Button
        onClick: [{target: A, call: Ghost.Ping}]
)",
       {"test.yaml:5:", "unknown component class \"Ghost\""}},
      {"an unknown object key",
       R"(objects:
  - name: A
    colour: red
)",
       {"test.yaml:3:", "object \"A\"", "field \"colour\"", "unknown object key"}},
      {"two objects at one path",
       R"(objects:
  - name: A
  - name: A
)",
       {"test.yaml:3:", "paths must be unique"}},
      {"broken YAML",
       R"(objects:
  - name: A
    components: [{type: Probe
)",
       {"test.yaml:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = errorOf(c.text);
    // Fatal on purpose: with an empty message the fragment checks say nothing, and a scene that
    // did load would stay in the world for the next case.
    ASSERT_FALSE(message.empty()) << "loaded";
    for (const std::string& f : c.fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
    // Some faults come after sound objects, such as the bad argument on B when A is already
    // complete, so this also covers objects read before the fault.
    EXPECT_TRUE(world.objects().empty()) << "a refused scene leaves no objects behind";
    EXPECT_TRUE(trace().empty()) << "a refused scene runs no steps";
    // Empties the trace, so steps that ran in a failing case are not blamed on the next one.
    take();
  }
}

// References are written in three ways here: "./Wheel" starts at the object itself, "../" is its
// parent, and "Car/Wheel" is a path from the root. Car refers to a child that is declared further
// down, so a reference must also work when its target comes later in the text.
TEST_F(SceneLoaderTest, FieldsTransformsAndRelativeReferencesAreApplied) {
  load(R"(objects:
  - name: Car
    tag: Player
    position: [1, 2, 3]
    rotation: [0, 90, 0]
    scale: [2, 2, 2]
    components:
      - {type: Probe, id: car, count: 3, speed: 1.5, flag: true, offset: [4, 5, 6], target: ./Wheel, peer: Car/Wheel}
    children:
      - name: Wheel
        components:
          - {type: Probe, id: wheel, target: ../, peer: "../"}
          - {type: Probe, id: empty, target: "", peer: ~}
)");
  vg::GameObject& car = at("Car");
  EXPECT_EQ(car.tag(), "Player");
  EXPECT_EQ(car.transform().localPosition(), (vg::Vec3{1, 2, 3}));
  // The angle is compared with a tolerance, while position and scale must come back exactly as
  // written.
  EXPECT_NEAR(car.transform().eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(car.transform().localScale(), (vg::Vec3{2, 2, 2}));
  Probe& p = comp("Car");
  EXPECT_EQ(p.count, 3);
  EXPECT_EQ(p.speed, 1.5f);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.offset, (vg::Vec3{4, 5, 6}));
  EXPECT_EQ(p.target.get(), &at("Car/Wheel"));
  EXPECT_EQ(p.peer.get(), &comp("Car/Wheel"));
  // Wheel carries two Probes, and comp() gives no way here to pick between them. Index 0 is the
  // one with id "wheel" and index 1 the one with id "empty", in file order.
  const auto wheel = at("Car/Wheel").getComponents<Probe>();
  EXPECT_EQ(wheel[0]->target.get(), &car);
  EXPECT_EQ(wheel[0]->peer.get(), &p);
  // Both an empty string and a YAML null leave an optional reference unset. The same empty string
  // in Needy's required field is refused in the test above.
  EXPECT_FALSE(wheel[1]->target);
  EXPECT_FALSE(wheel[1]->peer);
}

TEST_F(SceneLoaderTest, CheckSceneBuildsNothingAndRunsNoSteps) {
  // The fixture finds scene texts by name in this map, so both must be in it before checkScene is
  // asked for them.
  scenes["good"] = "objects:\n  - name: A\n    components: [{type: Probe, id: a}]\n";
  scenes["bad"] = "objects:\n  - name: A\n    components: [{type: Probe, speed: x}]\n";
  EXPECT_NO_THROW(world.checkScene("good"));
  EXPECT_THROW(world.checkScene("bad"), vg::SceneError);
  // Looked at after both calls, so it covers the scene that passed the check as well as the one
  // that was refused.
  EXPECT_TRUE(world.objects().empty());
  EXPECT_EQ(take(), Trace{});
}

}  // namespace
}  // namespace vgtest
