/*
 * Checks turning bodies in the plane, first on the bare simulation and then through a scene
 * component. The first test pushes a hinged body by hand, step by step, and follows its speed,
 * angle and place. The scene tests load text instead: bad settings must stop the load with a
 * message that names the place, and a good body must carry its object's rotation along.
 */
#include "game/platform/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include "game/platform/physics2d/Rigidbody2D.h"
#include "tests/support/SceneFixture.h"

namespace {

TEST(Physics2D, ATorqueTurnsAHingedBodyThatDragSlowsWhileItStaysPut) {
  vg::Physics2D physics;
  float seenAngle = 0;
  // Starting at 350 degrees makes the body pass 360 soon, so a wrapped angle would show.
  const int wheel = physics.addBody({.position = {3, 4}, .angleDegrees = 350, .inertia = 1, .angularDamping = 0.5f, .hinged = true},
                                    [&](vg::Vec2, float degrees) { seenAngle = degrees; });
  physics.applyTorque(wheel, 500);
  // Drag divides the speed by 1 + 0.5 * 0.02 = 1.01, which leaves about 567 degrees a second.
  physics.step(0.02f);
  // One step of 500 on an inertia of 1 for 0.02 s: 10 rad/s, less one step of drag.
  EXPECT_NEAR(physics.angularVelocity(wheel), 10 / 1.01f * 57.2958f, 1.0f);
  physics.step(0.02f);  // the push was for one step only
  const float after = physics.angularVelocity(wheel);
  EXPECT_LT(after, 10 / 1.01f * 57.2958f);
  for (int i = 0; i < 200; ++i) physics.step(0.02f);
  EXPECT_LT(physics.angularVelocity(wheel), after / 2);
  EXPECT_GT(physics.angleDegrees(wheel), 360) << "unbounded: whole turns count on";
  EXPECT_FLOAT_EQ(seenAngle, physics.angleDegrees(wheel));
  EXPECT_NEAR(physics.position(wheel).x, 3, 1e-3f);
  EXPECT_NEAR(physics.position(wheel).y, 4, 1e-3f);
  physics.removeBody(wheel);
  EXPECT_TRUE(physics.empty());
}

class Rigidbody2DScene : public SceneFixture {};

TEST_F(Rigidbody2DScene, ABodyWithoutMassOrRotationalInertiaIsRefusedAtLoad) {
  const std::pair<const char*, const char*> cases[] = {{"inertia: 0", "field \"inertia\""},
                                                       {"mass: -1", "field \"mass\""},
                                                       {"angularDrag: -0.5", "field \"angularDrag\""}};
  for (auto [setting, named] : cases) {
    scenes["S"] = std::string("objects:\n  - name: Roda\n    components:\n      - type: Rigidbody2D\n        ") + setting + "\n";
    try {
      load("S");
      // Records the failure without leaving the loop, so the remaining settings are still tried.
      ADD_FAILURE() << setting << " loaded";
    } catch (const vg::SceneError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("S.yaml:4: object \"Roda\", component Rigidbody2D, " + std::string(named)), std::string::npos) << what;
    }
  }
}

TEST_F(Rigidbody2DScene, TheObjectTurnsWithItsBodyOnTheFixedStep) {
  scenes["S"] = "objects:\n  - name: Roda\n    components:\n      - type: Rigidbody2D\n        freezePosition: true\n";
  load("S");
  auto& body = get<vg::Rigidbody2D>("Roda");
  body.setRotation(30);
  EXPECT_NEAR(at("Roda").transform().localEulerAngles().z, 30, 1e-3f);
  body.addTorque(100);
  frames(30);
  EXPECT_GT(body.angularVelocity(), 0);
  // The body's angle counts whole turns but the Euler angle does not, hence the remainder.
  EXPECT_NEAR(at("Roda").transform().localEulerAngles().z, std::fmod(body.rotation(), 360.0f), 1e-2f);
}

}  // namespace
