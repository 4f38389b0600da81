/*
 * Drives the speed camera in a small scene, either by calling its fine directly with a speed set
 * by hand or by moving a car into its trigger and letting frames run. The outcome is read from the
 * balance, the notice object, the siren and the log. The balance is static, so a test that checks
 * it first gives it a known value.
 */
#include "game/vehicles/Radar2.h"

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/audio/AudioSource.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/state/DataGame.h"

using game::DataGame;

namespace {

// A camera at z = 20 with a 60 km/h limit. "Parked" is an inactive car created first, so
// the player's car is the first active one; "Other" is a second tagged car.
class SpeedCameraTest : public SceneFixture {
 protected:
  SpeedCameraTest() {
    scenes["Cidade"] = R"(objects:
  - name: Parked
    active: false
    components: [{type: VehicleController}]
  - name: Car
    components:
      - {type: VehicleController, drag: 0, consumeFuel: false, usePlayerInput: false}
      - {type: Rigidbody}
    children:
      - {name: Body, tag: Player, components: [{type: Collider}]}
  - name: Other
    position: [0, 0, -30]
    components:
      - {type: VehicleController, usePlayerInput: false}
      - {type: Rigidbody}
    children:
      - {name: Body, tag: Player, components: [{type: Collider}]}
  - name: Camera
    position: [0, 0, 20]
    components:
      - {type: Collider, isTrigger: true, size: [6, 4, 1]}
      - {type: Radar2, AvisoInfracao: Camera/Notice, Sirene: Camera/Siren, Tag: Player, Limite: 60}
    children:
      - {name: Notice, active: false}
      - {name: Siren, components: [{type: AudioSource}]}
)";
    load("Cidade");
    frames(1);
  }
  game::Radar2& camera() { return *at("Camera").getComponent<game::Radar2>(); }
  vg::VehicleController& car(const char* name = "Car") { return *at(name).getComponent<vg::VehicleController>(); }
  vg::AudioSource& siren() { return *at("Camera/Siren").getComponent<vg::AudioSource>(); }
  bool notice() { return at("Camera/Notice").activeSelf(); }
  // Puts the car at the camera going at `kmh` for the next contact.
  void pass(const char* name, float kmh) {
    // The division turns km/h into metres per second: 61 becomes about 16.94.
    car(name).setForwardSpeed(kmh / 3.6f);
    at(name).transform().setPosition({0, 0, 20});
    frames(2);
    // Stopping the car and taking it back to its starting z ends the contact, so a later pass
    // counts as a new one.
    car(name).stop();
    at(name).transform().setPosition({0, 0, name == std::string("Car") ? 0.0f : -30.0f});
    frames(2);
  }
};

TEST_F(SpeedCameraTest, TheFirstActiveCarIsTheOneMeasured) {
  EXPECT_EQ(camera().Bus.get(), &car());
}

TEST_F(SpeedCameraTest, OnlyASpeedAboveTheLimitIsFined) {
  DataGame::Result = 300;
  // Exactly at the limit: 60 is not above 60, so the direct call must leave the 300 alone.
  camera().Vel = 60;
  camera().Multa();
  EXPECT_EQ(DataGame::Result, 300.0f);
  EXPECT_FALSE(log.contains("Multado"));
  pass("Car", 30);
  EXPECT_EQ(DataGame::Result, 300.0f);
  EXPECT_FALSE(notice());

  // One km/h over costs the full 500, and the balance may go below zero: 300 - 500 = -200.
  pass("Car", 61);
  EXPECT_NEAR(camera().Vel, 61, 1e-3);
  EXPECT_EQ(DataGame::Result, -200.0f);
  EXPECT_TRUE(log.contains("Multado"));
  EXPECT_TRUE(notice());
  EXPECT_TRUE(siren().isPlaying());
  frames(120);  // 2 s later
  EXPECT_FALSE(notice());
  EXPECT_FALSE(siren().isPlaying());
}

// The two runs overlap. The first covers frames 0 to 120 and the second 60 to 180, yet they share
// one notice and one siren, so the earlier end switches both off.
TEST_F(SpeedCameraTest, TwoFinesASecondApartEachRunTheirNotice) {
  DataGame::Result = 0;
  camera().Vel = 100;
  camera().Multa();
  frames(60);
  camera().Multa();
  EXPECT_EQ(DataGame::Result, -1000.0f);
  EXPECT_EQ(siren().timesPlayed(), 2);
  frames(59);
  EXPECT_TRUE(notice());
  frames(1);  // 2 s after the first: its end hides the notice
  EXPECT_FALSE(notice());
  EXPECT_FALSE(siren().isPlaying());
  frames(60);  // the second ends and finds it hidden
  EXPECT_FALSE(notice());
  EXPECT_EQ(DataGame::Result, -1000.0f);
}

TEST_F(SpeedCameraTest, TheMeasuredCarIsAlwaysTheFirstOneWhoeverTriggers) {
  DataGame::Result = 0;
  // The car far away does 100 and the one in the trigger 10, so a fine here can only come from the
  // first car's speed.
  car().setForwardSpeed(100 / 3.6f);  // the player's car, fast, far away
  at("Car").transform().setPosition({50, 0, 0});
  car("Other").setForwardSpeed(10 / 3.6f);
  at("Other").transform().setPosition({0, 0, 20});
  frames(2);
  EXPECT_EQ(DataGame::Result, -500.0f);
}

TEST_F(SpeedCameraTest, OtherTagsPassFreely) {
  // The tag sits on the child that holds the collider, not on the car's root. Without it even the
  // speed is not taken, so Vel stays 0 at 150 km/h.
  at("Car/Body").setTag("Untagged");
  DataGame::Result = 0;
  pass("Car", 150);
  EXPECT_EQ(DataGame::Result, 0.0f);
  EXPECT_EQ(camera().Vel, 0.0f);
}

}  // namespace
