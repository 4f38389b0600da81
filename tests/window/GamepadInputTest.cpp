// The gamepad's sticks and triggers as the game's axes: a dead zone round the centre, the
// rest of the travel spread over the whole range, and the triggers driving on and braking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session/Session.h"
#include "app/window/GamepadInput.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"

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

// A pad's buttons press the on-screen buttons a click could reach, and say which (the
// recorder writes them down); under the start screen they reach nothing.
TEST(GamepadInput, ButtonsPressWhatAClickCouldAndTellWhich) {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  app::Session session(options);
  session.start();
  app::GamepadInput pad;
  std::vector<std::string> pressed;
  pad.onPress([&](vg::Button& b) { pressed.push_back(b.gameObject().path()); });
  const auto button = [&](SDL_GameControllerButton which) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(which);
    pad.handle(e, session.world(), session.services().input, 1280, 720);
    e.type = SDL_CONTROLLERBUTTONUP;
    pad.handle(e, session.world(), session.services().input, 1280, 720);
    session.frame(1.0f / 60.0f);
  };
  const auto press = [&](const char* path) {
    ASSERT_TRUE(session.world().findByPath(path)->getComponent<vg::Button>()->press()) << path;
    for (int i = 0; i < 3; ++i) session.frame(1.0f / 60.0f);
  };
  session.frame(1.0f / 60.0f);
  press("MenuCanvas/Jogar");
  button(SDL_CONTROLLER_BUTTON_B);  // the start screen covers the horn
  EXPECT_TRUE(pressed.empty());
  press("TelaSpawn/Garagem");
  button(SDL_CONTROLLER_BUTTON_B);
  button(SDL_CONTROLLER_BUTTON_Y);  // the headlights' key is held, not a button pressed
  button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(pressed, (std::vector<std::string>{"CanvasVeiculo/Buzina", "CanvasVeiculo/Sair"}));
}
