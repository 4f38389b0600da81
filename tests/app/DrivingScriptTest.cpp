// Scripts drive cars and walk characters through the kits, as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless/ScriptRunner.h"

namespace {

namespace fs = std::filesystem;

// Each test hands a script to a small scene written to a temporary folder: a car with 30 of fuel
// at the origin and a walker at x = 10. The constructor writes the scene, and run() loads it into
// a new session, plays the script at 60 frames a second and returns the runner's exit code.
// Nothing moves on from one run() to the next but the scene file on disk and the text gathered in
// out.
class DrivingScript : public ::testing::Test {
 protected:
  DrivingScript() {
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Pista.yaml") << R"(
objects:
  - name: Carro
    components:
      - type: VehicleController
        fuelLevel: 30
      - type: Rigidbody
  - name: Pedestre
    position: [10, 0, 0]
    components:
      - type: Character
)";
  }
  ~DrivingScript() override { fs::remove_all(dir); }
  int run(const std::string& script) {
    app::SessionOptions options;
    options.assets = dir;
    options.startScene = "Pista";
    app::Session session(options);
    app::ScriptRunner runner(session, out, 60);
    return runner.run(script, "d.vgs");
  }
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("viagora-drive-" + std::to_string(::getpid()));
  std::ostringstream out;
};

TEST_F(DrivingScript, ThrottleBrakeAndSteer) {
  // Fuel starts at 30, so any reading below it shows that the drive used some.
  EXPECT_EQ(run("drive Carro throttle 1\nwait 3\nexpect speed Carro > 30\nexpect fuel Carro < 30\n"
                "drive Carro throttle 0\ndrive Carro brake 1\nwait 3\nexpect speed Carro == 0\n"
                "expect position Carro 0 0 40 25\n"),
            0)
      << out.str();
}

TEST_F(DrivingScript, DrivesToAPointAndStopsThere) {
  // No wait follows the drive, so the command itself has to last until the car has arrived and
  // stopped.
  EXPECT_EQ(run("drive Carro to 40 0 60\nexpect speed Carro < 1\nexpect position Carro 40 0 60 3\n"), 0) << out.str();
}

TEST_F(DrivingScript, AnEmptyTankOrAnEngineOffGoesNowhere) {
  // The throttle is set once, with the engine off, and must still be held when the engine comes
  // on: no second drive command is given.
  EXPECT_EQ(run("call Carro VehicleController.SetEngine false\ndrive Carro throttle 1\nwait 2\nexpect speed Carro == 0\n"
                "call Carro VehicleController.SetEngine true\nwait 1\nexpect speed Carro > 10\n"),
            0)
      << out.str();
  // Overwrites the scene with an empty tank; the next run() reads it because it builds its own
  // session.
  std::ofstream(dir / "scenes" / "Pista.yaml")
      << "objects:\n  - name: Carro\n    components:\n      - {type: VehicleController, fuelLevel: 0}\n";
  EXPECT_EQ(run("drive Carro throttle 1\nwait 2\nexpect speed Carro == 0\nexpect position Carro 0 0 0\n"), 0) << out.str();
}

TEST_F(DrivingScript, WalksToAPoint) {
  EXPECT_EQ(run("walk Pedestre to 10 0 12\nexpect position Pedestre 10 0 12 0.5\n"), 0) << out.str();
  EXPECT_EQ(run("walk Carro to 1 0 1\n"), app::ScriptRunner::kExpectationFailed);
  EXPECT_NE(out.str().find("\"Carro\" is not a character"), std::string::npos) << out.str();
}

}  // namespace
