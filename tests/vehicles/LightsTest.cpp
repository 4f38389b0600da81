/*
 * Drives a car's indicators, headlight and brake light through virtual keys and reads the active
 * flag of each light object. Q and E toggle the left and right indicator, one switching the other
 * off; L toggles the headlight, and S lights the brake light while held. Blinking is counted in
 * frames, so the expected values depend on how many frames have run, including the one inside each
 * tap.
 */
#include "game/vehicles/Luzes.h"

#include <algorithm>

#include "tests/support/SceneFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/Input.h"

namespace {

class LightsTest : public SceneFixture {
 protected:
  LightsTest() {
    scenes["Cidade"] = R"(objects:
  - name: Car
    components:
      - {type: Luzes, LuzPiscaEsq: Car/Left, LuzPiscaDir: Car/Right, LuzFarol: Car/Head, LuzFreio: Car/Brake}
    children:
      - {name: Left, active: false}
      - {name: Right, active: false}
      - {name: Head, active: false}
      - {name: Brake, active: false}
)";
    load("Cidade");
    frames(1);
  }
  game::Luzes& lights() { return *at("Car").getComponent<game::Luzes>(); }
  bool on(const char* light) { return at(std::string("Car/") + light).activeSelf(); }
  // One frame with the virtual key pressed in it.
  void tap(const char* key) {
    // The release runs no frame of its own, so a tap costs exactly one frame.
    services.input.pressVirtual(key);
    frames(1);
    services.input.releaseVirtual(key);
  }
};

TEST_F(LightsTest, AnIndicatorIsFirstLitInThe26thFrameAndBlinksEvery50) {
  tap("Q");  // frame 1
  std::vector<int> lit;
  if (on("Left")) lit.push_back(1);
  // The tap already ran frame 1. Ending at 130 covers two full cycles of 50 and the first five lit
  // frames of the third.
  for (int frame = 2; frame <= 130; ++frame) {
    frames(1);
    if (on("Left")) lit.push_back(frame);
  }
  ASSERT_FALSE(lit.empty());
  EXPECT_EQ(lit.front(), 26);
  // Lit for counter values 26 … 49, dark at 50; the counter restarts the frame after.
  auto litAt = [&lit](int f) { return std::find(lit.begin(), lit.end(), f) != lit.end(); };
  EXPECT_TRUE(litAt(49));
  EXPECT_FALSE(litAt(50));
  // Frame 75 is counter value 25 of the second cycle (75 - 50), still dark; frame 76 is value 26.
  EXPECT_FALSE(litAt(75));
  EXPECT_TRUE(litAt(76));
  EXPECT_EQ(lit.size(), 24u + 24u + 5u);  // frames 26-49, 76-99 and 126-130
  EXPECT_FALSE(on("Right"));
}

TEST_F(LightsTest, QAndEToggleAndSwitchSides) {
  tap("Q");
  EXPECT_TRUE(lights().LigDeslPiscaEsq);
  tap("Q");
  EXPECT_FALSE(lights().LigDeslPiscaEsq);
  tap("Q");
  tap("E");  // from the left to the right
  EXPECT_TRUE(lights().LigDeslPiscaDir);
  EXPECT_FALSE(lights().LigDeslPiscaEsq);
  // Enough frames to pass the dark first 25, and few enough to stay short of the dark value 50.
  frames(30);
  EXPECT_TRUE(on("Right"));
  EXPECT_FALSE(on("Left"));
  tap("E");
  EXPECT_FALSE(lights().LigDeslPiscaDir);
  EXPECT_FALSE(on("Right"));  // off at once, mid-blink
  // Both in one frame: E comes second, so the right one is on and the left off.
  services.input.pressVirtual("Q");
  services.input.pressVirtual("E");
  frames(1);
  EXPECT_TRUE(lights().LigDeslPiscaDir);
  EXPECT_FALSE(lights().LigDeslPiscaEsq);
}

TEST_F(LightsTest, TheBrakeLightFollowsSAndLTogglesOncePerPress) {
  services.input.pressVirtual("S");
  frames(3);
  EXPECT_TRUE(on("Brake"));
  services.input.releaseVirtual("S");
  frames(1);
  EXPECT_FALSE(on("Brake"));
  services.input.pressVirtual("L");
  // Held for an even number of frames: a toggle in every frame would leave the light dark at the
  // end.
  frames(10);
  EXPECT_TRUE(on("Head"));
  services.input.releaseVirtual("L");
  frames(1);
  EXPECT_TRUE(on("Head"));
  tap("L");
  EXPECT_FALSE(on("Head"));
}

TEST_F(LightsTest, OutOfTheCarTheKeysDoNothing) {
  lights().EstaNoCarro = false;
  tap("Q");
  tap("L");
  services.input.pressVirtual("S");
  frames(1);
  EXPECT_FALSE(lights().LigDeslPiscaEsq);
  EXPECT_FALSE(on("Head"));
  EXPECT_FALSE(on("Brake"));
}

}  // namespace
