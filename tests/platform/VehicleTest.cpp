// The car kit: driving into something solid stops the car and damages it by its speed; an
// engine switched off drives on neither the inputs nor the player's keys.
#include <functional>

#include "PlatformFixture.h"
#include "game/platform/vehicle/VehicleController.h"

namespace vgtest {
namespace {

class VehicleTest : public WorldFixture {
 protected:
  VehicleTest() {
    load(R"(objects:
  - name: Carro
    components:
      - {type: VehicleController, usePlayerInput: false, consumeFuel: false}
      - {type: Rigidbody}
    children:
      - name: Corpo
        components: [{type: Collider, size: [2, 1.5, 4.4]}]
      - name: Entrada
        components: [{type: Collider, isTrigger: true, shape: sphere, radius: 4}]
  - name: Muro
    position: [0, 0, 40]
    components: [{type: Collider, size: [20, 3, 1]}]
  - name: Faixa
    position: [0, 0, 20]
    components: [{type: Collider, isTrigger: true, size: [20, 3, 1]}]
)");
    car = at("Carro").getComponent<vg::VehicleController>();
  }
  vg::VehicleController* car = nullptr;
};

TEST_F(VehicleTest, AWallStopsTheCarAndTheKnockDamagesIt) {
  car->throttleInput = 1;
  frames(60 * 8);
  // Through the painted line (a trigger) and up to the wall, whose near face is at z = 39.5.
  EXPECT_EQ(car->speed(), 0.0f);
  const float z = at("Carro").transform().position().z;
  EXPECT_LT(z, 39.5f - 2.2f + 0.01f);
  EXPECT_GT(z, 30.0f);
  EXPECT_GT(car->damage, 0.0f);
  EXPECT_LT(car->damage, 1.0f);
  car->repair();
  EXPECT_EQ(car->damage, 0.0f);
}

TEST_F(VehicleTest, ACarThatStartsInsideAWallDrivesOutOfIt) {
  at("Carro").transform().setPosition({0, 0, 40});
  car->throttleInput = -1;  // reverse, out of the wall
  frames(60 * 2);
  EXPECT_LT(at("Carro").transform().position().z, 38.0f);
  EXPECT_EQ(car->damage, 0.0f);
}

TEST_F(VehicleTest, AGentleBumpDoesNoHarm) {
  at("Carro").transform().setPosition({0, 0, 37});  // its front 0.3 m from the wall
  car->setForwardSpeed(1);  // 3.6 km/h
  frames(60);
  EXPECT_EQ(car->damage, 0.0f);
  EXPECT_EQ(car->speed(), 0.0f);
}

// The body test keeps its last answer while nothing changed, so every way a wall comes to
// stand where a moving car is must count at once: the car finds itself inside it, as one
// that starts in a wall, and drives on out of it unharmed (a stale answer would stop it).
TEST_F(VehicleTest, AWallThatComesOverADrivingCarCountsAtOnce) {
  struct Case {
    const char* what;
    std::function<void(vg::GameObject&, vg::Collider&)> before, change;
  };
  const Case cases[] = {
      {"switched on", [](vg::GameObject& w, vg::Collider&) { w.setActive(false); },
       [](vg::GameObject& w, vg::Collider&) { w.setActive(true); }},
      {"collider enabled", [](vg::GameObject&, vg::Collider& c) { c.setEnabled(false); },
       [](vg::GameObject&, vg::Collider& c) { c.setEnabled(true); }},
      {"made solid", [](vg::GameObject&, vg::Collider& c) { c.setTrigger(true); },
       [](vg::GameObject&, vg::Collider& c) { c.setTrigger(false); }},
      {"moved over it", [](vg::GameObject& w, vg::Collider&) { w.transform().setPosition({60, 0, 20}); },
       [](vg::GameObject& w, vg::Collider&) { w.transform().setPosition({0, 0, 20}); }},
      {"widened", [](vg::GameObject&, vg::Collider& c) { c.setSize({20, 3, 1}); },
       [](vg::GameObject&, vg::Collider& c) { c.setSize({20, 3, 10}); }},
  };
  for (const Case& k : cases) {
    vg::GameObject& wall = at("Muro");
    vg::Collider& c = *wall.getComponent<vg::Collider>();
    wall.setActive(true);
    c.setEnabled(true);
    c.setTrigger(false);
    wall.transform().setPosition({0, 0, 20});  // over z 15 … 25 when on and wide
    c.setSize({20, 3, 10});
    at("Faixa").setActive(false);
    k.before(wall, c);
    at("Carro").transform().setPosition({0, 0, 14});  // its front at 16.2, in the wall's place
    car->setForwardSpeed(2);
    car->throttleInput = 0.1f;
    car->damage = 0;
    frames(5);
    const float z = at("Carro").transform().position().z;
    k.change(wall, c);
    frames(30);
    EXPECT_GT(at("Carro").transform().position().z, z + 0.5f) << k.what << ": it drives on";
    EXPECT_EQ(car->damage, 0.0f) << k.what;
  }
}

TEST_F(VehicleTest, AnEngineOffIgnoresTheThrottleAndTheKeysUntilItStartsAgain) {
  car->setEngine(false);
  car->throttleInput = 1;
  frames(60);
  EXPECT_EQ(car->speed(), 0.0f);
  car->throttleInput = 0;
  car->usePlayerInput = true;
  services.input.press(vg::Key::W);
  frames(60);
  EXPECT_EQ(car->speed(), 0.0f) << "W on a stopped engine";
  car->setEngine(true);
  frames(60);
  EXPECT_GT(car->speed(), 5.0f);
  services.input.release(vg::Key::W);
}

}  // namespace
}  // namespace vgtest
