// Fixed steps and the trigger contacts they produce.
#include <stdexcept>
#include <string_view>

#include "PlatformFixture.h"

namespace vgtest {
namespace {

class PhysicsTest : public WorldFixture {};

TEST_F(PhysicsTest, FixedStepsComeFromAnAccumulatorOfFrameTime) {
  struct Case {
    float dt;
    int frames;
    int steps;
  };
  const Case cases[] = {
      {1.0f / 60.0f, 5, 4},   // 0.0833 s of frames: four whole steps of 0.02 s
      {1.0f / 60.0f, 60, 50}, // one second
      {0.02f, 3, 3},          // one step a frame, no drift
      {0.01f, 7, 3},          // a step every other frame
      {0.05f, 2, 5},          // 0.1 s: two steps, then three
      {1.0f, 1, 8},           // a stall does not run more than eight steps
  };
  for (const Case& c : cases) {
    vg::World w{services, registry};
    Sensor& s = w.createObject("S").addComponent<Sensor>();
    for (int i = 0; i < c.frames; ++i) w.frame(c.dt);
    EXPECT_EQ(s.fixedSteps, c.steps) << c.frames << " frames of " << c.dt << " s";
  }
}

TEST_F(PhysicsTest, TimeScaleSlowsTheFixedSteps) {
  Sensor& s = world.createObject("S").addComponent<Sensor>();
  services.time.timeScale = 0.5f;
  frames(10, 0.02f);
  EXPECT_EQ(s.fixedSteps, 5);
}

// A trigger gate; a car whose body collider hangs under its rigid body; a wall without a body
// that overlaps the gate. The gate's sensor is disabled: contacts reach it all the same.
class TriggerTest : public WorldFixture {
 protected:
  TriggerTest() {
    load(R"(objects:
  - name: Gate
    components:
      - {type: Collider, isTrigger: true, size: [2, 2, 2]}
      - {type: Sensor, id: gate, enabled: false}
  - name: Car
    position: [10, 0, 0]
    components:
      - {type: Rigidbody}
      - {type: Sensor, id: car}
    children:
      - name: Body
        components:
          - {type: Collider, size: [1, 1, 1]}
          - {type: Sensor, id: body}
  - name: Wall
    position: [0.5, 0, 0]
    components:
      - {type: Collider, size: [1, 1, 1]}
      - {type: Sensor, id: wall}
)");
  }
  // One frame of exactly one fixed step.
  Trace step() {
    frames(1, 0.02f);
    return take();
  }
  void carAt(float x) { at("Car").transform().setPosition({x, 0, 0}); }
};

const Trace kEnter{"gate.enter:Body", "body.enter:Gate", "car.enter:Gate"};
const Trace kStay{"gate.stay:Body", "body.stay:Gate", "car.stay:Gate"};
const Trace kExit{"gate.exit:Body", "body.exit:Gate", "car.exit:Gate"};

TEST_F(TriggerTest, EnterStayLeaveBetweenATriggerAndAMovingCollider) {
  EXPECT_EQ(step(), Trace{}) << "the wall has no rigid body: it never meets the gate";
  carAt(1.2f);  // the body's box [0.7, 1.7] touches the gate's [-1, 1]
  EXPECT_EQ(step(), kEnter);
  EXPECT_EQ(step(), kStay);
  EXPECT_EQ(step(), kStay);
  carAt(3);
  EXPECT_EQ(step(), kExit);
  EXPECT_EQ(step(), Trace{});
  carAt(0);
  EXPECT_EQ(step(), kEnter);
}

TEST_F(TriggerTest, TwoStillCollidersNeverTouchEvenWhenTheyOverlap) {
  at("Car").setActive(false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), Trace{});
  EXPECT_EQ(world.triggers().contactCount(), 0u);
}

TEST_F(TriggerTest, ASwitchedOffColliderLeavesWithoutAWordAndEntersAgainWhenBack) {
  carAt(0);
  EXPECT_EQ(step(), kEnter);
  at("Gate").setActive(false);
  EXPECT_EQ(step(), Trace{});
  EXPECT_EQ(step(), Trace{});
  at("Gate").setActive(true);
  EXPECT_EQ(step(), kEnter);

  at("Car/Body").getComponent<vg::Collider>()->setEnabled(false);
  EXPECT_EQ(step(), Trace{});
  EXPECT_EQ(world.triggers().contactCount(), 0u);
}

TEST_F(TriggerTest, ADestroyedColliderEndsItsContactsSilently) {
  carAt(0);
  EXPECT_EQ(step(), kEnter);
  world.destroy(at("Car"));
  EXPECT_EQ(step(), kStay) << "destroyed at the end of the frame, after this frame's fixed step";
  EXPECT_EQ(step(), Trace{});
  EXPECT_EQ(world.triggers().contactCount(), 0u);
}

TEST_F(TriggerTest, SpheresMeetByDistanceNotByTheirBoxes) {
  vg::Collider& body = *at("Car/Body").getComponent<vg::Collider>();
  body.setShape("sphere");
  body.setRadius(0.5f);
  // The gate's corner is at (1, 1); a sphere centred at (1.4, 1.4) is 0.57 from it, so its
  // bounding box overlaps the gate but the sphere does not.
  at("Car").transform().setPosition({1.4f, 1.4f, 0});
  EXPECT_EQ(step(), Trace{});
  at("Car").transform().setPosition({1.3f, 1.3f, 0});  // 0.42 from the corner
  EXPECT_EQ(step(), kEnter);
}

TEST_F(TriggerTest, AStillTriggerThatIsMovedOrResizedIsMetWhereItIsNow) {
  carAt(6);
  EXPECT_EQ(step(), Trace{});
  // The gate's box is kept between steps; moving it, or its parent, or resizing it counts.
  at("Gate").transform().setPosition({6, 0, 0});
  EXPECT_EQ(step(), kEnter);
  at("Gate").transform().setPosition({0, 0, 0});
  EXPECT_EQ(step(), kExit);
  at("Gate").getComponent<vg::Collider>()->setSize({20, 2, 2});
  EXPECT_EQ(step(), kEnter);
  vg::GameObject& holder = world.createObject("Holder");
  at("Gate").setParent(&holder);
  EXPECT_EQ(step(), kStay);
  holder.transform().setPosition({0, 0, 30});  // only the parent moves
  EXPECT_EQ(step(), kExit);
}

// Writes one Vec3 field by name, as the scene loader, a script's `set field` and the
// inspector do: through the component's field list, with no setter in between.
class Vec3Writer final : public vg::FieldVisitor {
 public:
  Vec3Writer(const char* name, vg::Vec3 value) : name_(name), value_(value) {}
  void field(const char* name, vg::Vec3& v) override {
    if (std::string_view(name) == name_) v = value_;
  }

 private:
  const char* name_;
  vg::Vec3 value_;
};

TEST_F(TriggerTest, AStillTriggerChangedThroughItsFieldListIsMetAsItIsNow) {
  carAt(6);
  EXPECT_EQ(step(), Trace{});
  vg::Collider& gate = *at("Gate").getComponent<vg::Collider>();
  Vec3Writer wider("size", {20, 2, 2});
  gate.fields(wider);
  EXPECT_EQ(step(), kEnter);
  Vec3Writer aside("center", {0, 0, 40});
  gate.fields(aside);
  EXPECT_EQ(step(), kExit);
  // A moving collider changed the same way counts as much: at 1.2 its box of 1 would touch
  // the gate's.
  gate.setCenter({0, 0, 0});
  gate.setSize({2, 2, 2});
  carAt(1.2f);
  vg::Collider& body = *at("Car/Body").getComponent<vg::Collider>();
  Vec3Writer shrunk("size", {0.1f, 0.1f, 0.1f});
  body.fields(shrunk);
  EXPECT_EQ(step(), Trace{}) << "the body's box no longer reaches the gate";
  body.setSize({1, 1, 1});
  at("Car").setActive(false);  // a moving one switched off and on through its parent
  EXPECT_EQ(step(), Trace{});
  at("Car").setActive(true);
  EXPECT_EQ(step(), kEnter);
  EXPECT_THROW(body.setShape("cone"), std::invalid_argument);
  EXPECT_FALSE(body.isSphere());
}

TEST_F(TriggerTest, ARigidBodyAddedLaterMakesTheWallMove) {
  EXPECT_EQ(step(), Trace{});
  at("Wall").addComponent<vg::Rigidbody>();
  EXPECT_EQ(step(), (Trace{"gate.enter:Wall", "wall.enter:Gate"}));
}

// Removes its own object at the first contact it hears, as a figure that walks into the
// marker where it leaves the city.
class SelfRemover : public vg::Component {
  VG_COMPONENT(SelfRemover)
 public:
  void onTriggerEnter(vg::Collider& other) override {
    note("removed at:" + other.gameObject().name());
    world().destroy(gameObject());
  }
};

TEST_F(TriggerTest, AnObjectThatRemovesItselfMidFrameHearsNoMoreContactsThatFrame) {
  vg::GameObject& second = world.createObject("Gate2");
  second.addComponent<vg::Collider>().setTrigger(true);
  at("Car").addComponent<SelfRemover>();
  carAt(0);  // in both gates at once
  frames(1, 0.06f);  // three fixed steps
  EXPECT_EQ(take(), (Trace{"gate.enter:Body", "body.enter:Gate", "car.enter:Gate", "removed at:Gate"}))
      << "the second gate's contact and the later steps' stays are not heard";
  EXPECT_EQ(world.findByPath("Car"), nullptr);
  EXPECT_EQ(world.triggers().contactCount(), 0u);
}

}  // namespace
}  // namespace vgtest
