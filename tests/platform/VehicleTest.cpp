// The car kit: driving into something solid stops the car and damages it by its speed; an
// engine switched off drives on neither the inputs nor the player's keys.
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
