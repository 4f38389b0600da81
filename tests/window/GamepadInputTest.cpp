// The gamepad's sticks and triggers as the game's axes: a dead zone round the centre, the
// rest of the travel spread over the whole range, and the triggers driving on and braking.
#include <gtest/gtest.h>

#include "app/window/GamepadInput.h"

TEST(GamepadInput, SticksHaveADeadZoneAndReachTheEnds) {
  struct Case {
    Sint16 raw;
    float value;
  };
  const Case cases[] = {
      {0, 0}, {3000, 0}, {-3000, 0},           // resting pads drift a little
      {32767, 1}, {-32768, -1},                // the ends are the ends
      {static_cast<Sint16>(32767 * 0.575f), 0.5f},  // half way past the dead zone
  };
  for (const Case& c : cases) EXPECT_NEAR(app::GamepadInput::stick(c.raw), c.value, 0.01f) << c.raw;
}

TEST(GamepadInput, TriggersAndTheStickMakeTheVerticalAxis) {
  EXPECT_FLOAT_EQ(app::GamepadInput::vertical(0, 1, 0), 1);     // right trigger: drive on
  EXPECT_FLOAT_EQ(app::GamepadInput::vertical(0, 0, 1), -1);    // left trigger: brake, reverse
  EXPECT_FLOAT_EQ(app::GamepadInput::vertical(-1, 0, 0), 1);    // stick pushed up (SDL's -y)
  EXPECT_FLOAT_EQ(app::GamepadInput::vertical(-1, 1, 0), 1);    // never past the end
  EXPECT_FLOAT_EQ(app::GamepadInput::vertical(0, 0.6f, 0.6f), 0);
}
