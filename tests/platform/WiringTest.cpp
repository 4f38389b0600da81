// How components are wired: field lists, families of operations, buttons bound in code and
// fields that hold one of a fixed set of names.
#include "PlatformFixture.h"
#include "game/platform/ui/BindClick.h"
#include "game/platform/vehicle/VehicleCamera.h"

namespace vgtest {
namespace {

// A family of operations registered in one loop, one of each argument kind, and a field list
// written with VG_FIELDS.
class Panel : public vg::Component {
  VG_COMPONENT(Panel)
 public:
  vg::ObjectRef First;
  vg::Ref<Probe> Second;
  float Speed = 0;
  vg::ObjectRef Spare;
  std::vector<std::string> calls;

  void fields(vg::FieldVisitor& v) override {
    // The macro takes each field's name from the member and marks references as required. Spare
    // gets a call of its own because it has to pass vg::Optional.
    VG_FIELDS(v, First, Second, Speed);
    v.field("Spare", Spare, vg::Optional);
  }
  static void operations(vg::Operations<Panel>& ops) {
    // Each callable copies i. Capturing it by reference would leave the operations reading a loop
    // variable that no longer exists when they are called.
    for (int i = 1; i <= 3; ++i)
      ops.add("Abre" + std::to_string(i), [i](Panel& p) { p.calls.push_back("Abre" + std::to_string(i)); });
    // The argument kind of an operation follows from the callable's parameter after the panel:
    // int, string or bool here, and none where there is no such parameter.
    ops.add("Conta", [](Panel& p, int n) { p.calls.push_back("Conta " + std::to_string(n)); });
    ops.add("Diz", [](Panel& p, const std::string& s) { p.calls.push_back("Diz " + s); });
    ops.add("Liga", [](Panel& p, bool on) { p.calls.push_back(on ? "Liga sim" : "Liga nao"); });
    ops.add("Ping", &Panel::ping);
  }
  void ping() { calls.push_back("Ping"); }
};

// Records each field's name and whether a reference must be set.
class Lister final : public vg::FieldVisitor {
 public:
  std::vector<std::string> seen;
  // A number is reported without a need, since only the reference overloads are told whether they
  // must be set.
  void field(const char* n, float&) override { seen.push_back(std::string(n) + ":number"); }
  void field(const char* n, vg::ObjectRef&, vg::Need need) override { ref(n, need); }
  void field(const char* n, vg::ComponentRefBase&, vg::Need need) override { ref(n, need); }

 private:
  void ref(const char* n, vg::Need need) { seen.push_back(std::string(n) + (need == vg::Required ? ":required" : ":optional")); }
};

class WiringTest : public WorldFixture {
 protected:
  // Panel has to be registered before a test loads a scene that names it as a component type.
  WiringTest() { registry.add<Panel>(); }
  // Gives the message of the SceneError that loading raises, or an empty string when the scene
  // loads. Any other exception passes through and fails the test. After a successful load the
  // scene stays in the world, so a test can go on to inspect it.
  std::string errorOf(const std::string& text) {
    try {
      load(text);
    } catch (const vg::SceneError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(WiringTest, AFieldListNamesEachFieldOnceAndReferencesAreRequiredUnlessMarked) {
  // A panel outside any game object is enough here, because only its field list is visited.
  Panel panel;
  Lister lister;
  panel.fields(lister);
  EXPECT_EQ(lister.seen,
            (std::vector<std::string>{"First:required", "Second:required", "Speed:number", "Spare:optional"}));
  // The loader holds a scene to the same list: the unmarked ones must be set, Spare need not.
  EXPECT_NE(errorOf("objects:\n  - name: P\n    components: [{type: Panel, First: P}]\n").find("field \"Second\""),
            std::string::npos);
  // Second refers to a Probe, so P must carry one. It is listed after the Panel, which shows that
  // a reference may point to a component further down the scene. Speed and Spare are left out
  // without an error.
  EXPECT_EQ(errorOf("objects:\n  - name: P\n    components: [{type: Panel, First: P, Second: P}, {type: Probe}]\n"), "");
}

TEST_F(WiringTest, OperationsFromCallablesKeepTheirNamesArgumentsAndFamilyMembers) {
  const vg::ClassInfo& info = vg::ClassInfo::of<Panel>();
  struct Case {
    const char* name;
    vg::ArgKind arg;
    vg::Value value;
    const char* call;
  };
  // Abre1 and Abre3 are the two ends of the family; had the callables shared one counter, both
  // would record the same name.
  const Case cases[] = {
      {"Abre1", vg::ArgKind::None, {}, "Abre1"},         {"Abre3", vg::ArgKind::None, {}, "Abre3"},
      {"Conta", vg::ArgKind::Int, 7, "Conta 7"},          {"Diz", vg::ArgKind::String, std::string("oi"), "Diz oi"},
      {"Liga", vg::ArgKind::Bool, false, "Liga nao"},     {"Ping", vg::ArgKind::None, {}, "Ping"},
  };
  for (const Case& c : cases) {
    const vg::Operation* op = info.findOperation(c.name);
    // Stops the test here when the name is missing, as the next lines dereference the pointer.
    ASSERT_NE(op, nullptr) << c.name;
    EXPECT_EQ(op->arg, c.arg) << c.name;
    // A fresh panel for each case means calls must hold exactly the one entry that this operation
    // made.
    Panel panel;
    op->call(panel, c.value);
    EXPECT_EQ(panel.calls, std::vector<std::string>{c.call}) << c.name;
  }
  EXPECT_EQ(info.findOperation("Abre4"), nullptr);
}

TEST_F(WiringTest, AClickBoundInCodeRunsInOrderAndNotOnceItsOwnerIsGone) {
  load(R"(objects:
  - name: Owner
    components: [{type: Probe, id: owner}]
  - name: Ok
    components: [{type: Button}]
)");
  take();
  vg::Button& ok = comp<vg::Button>("Ok");
  Probe& owner = comp("Owner");
  ok.onClick.addListener([] { note("before"); });
  // bindClick accepts a member function or a callable taking the owner, and ties both to the
  // owner's life. The plain listener above has no owner, so it is the one that still runs after
  // the destruction.
  vg::bindClick(ok, owner, &Probe::ping);
  vg::bindClick(ok, owner, [](Probe& p) { note(p.id + ".lambda"); });
  ASSERT_TRUE(ok.press());
  EXPECT_EQ(take(), (std::vector<std::string>{"before", "owner.Ping", "owner.lambda"}));

  world.destroy(at("Owner"));
  frames(1);
  take();
  // press() still reports true: the button itself works, even though two of its three listeners no
  // longer run.
  ASSERT_TRUE(ok.press());  // the owner's memory is gone: under ASan a stale call would fail here
  EXPECT_EQ(take(), std::vector<std::string>{"before"});
}

TEST_F(WiringTest, AnUnsetButtonReferenceBindsNothing) {
  load("objects:\n  - name: Owner\n    components: [{type: Probe, id: owner}]\n");
  // An unset reference has no button to attach to, so bindClick must answer false and not reach
  // through it.
  const vg::Ref<vg::Button> none;
  EXPECT_FALSE(vg::bindClick(none, comp("Owner"), &Probe::ping));
}

TEST_F(WiringTest, AFieldOfNamedValuesRefusesAnyOtherNameAndListsTheAllowedOnes) {
  const std::string error = errorOf(R"(objects:
  - name: Cam
    components:
      - type: VehicleCamera
        mode: Sideways
)");
  for (const char* part : {"test.yaml:5:", "object \"Cam\"", "component VehicleCamera", "field \"mode\"",
                           "\"Sideways\" is not one of \"ThirdPerson\", \"FirstPerson\" or \"TopDown\""})
    EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
  // The same field with an allowed name must load, which shows that the refusal came from the
  // value and not from the field or the component.
  EXPECT_EQ(errorOf("objects:\n  - name: Cam\n    components: [{type: VehicleCamera, mode: TopDown}]\n"), "");
  EXPECT_EQ(comp<vg::VehicleCamera>("Cam").mode, "TopDown");
}

}  // namespace
}  // namespace vgtest
