// The player's SDL events reaching the game: clicks press buttons, drags move the map,
// keys reach the input, and the menu window keeps what it takes.
#include "app/window/EventRouting.h"
#include "game/platform/ui/WidgetLayout.h"

#include "WindowFixture.h"

namespace {

// A scene's events through the router, with the mouse at window coordinates.
class RoutingFixture : public WindowFixture {
 protected:
  // The context is built anew for each event, so a menu flag holds for that event alone. The
  // window is 1280 x 720, and the coordinates in the tests below are worked out for that size.
  app::EventRouting::Context context(bool menuWantsMouse = false, bool menuWantsKeyboard = false) {
    return {world, services.input, camera, 1280, 720, menuWantsMouse, menuWantsKeyboard};
  }
  // A button press or release, or a move of the mouse to (x, y).
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, bool menuWantsMouse = false) {
    // Zero-initialised, so a move sent through here has a position but xrel and yrel of 0. Tests
    // that need relative movement use motion() or fill in the event themselves.
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    routing.handle(e, context(menuWantsMouse));
  }
  app::TopDownCamera camera;
  // One router serves the whole test, because what a press started has to be remembered until its
  // release arrives in a later event.
  app::EventRouting routing;
};

class EventRoutingTest : public RoutingFixture {
 protected:
  EventRoutingTest() {
    // In window pixels, counted from the top left, Ok covers x 20..220 and y 20..60, and Other the
    // same x and y 70..110. Pedal hangs from the bottom edge: its y runs from 720 - 20 - 100 = 600
    // to 700, its x from 20 to 120.
    load(R"(objects:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Ok
        components:
          - {type: RectTransform, anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1],
             anchoredPosition: [20, -20], sizeDelta: [200, 40]}
          - {type: Button}
      - name: Other
        components:
          - {type: RectTransform, anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1],
             anchoredPosition: [20, -70], sizeDelta: [200, 40]}
          - {type: Button}
      - name: Pedal
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [20, 20], sizeDelta: [100, 100]}
          - {type: Button}
          - {type: VirtualKeyButton, key: W}
)");
  }
  void click(int x, int y, bool menuWantsMouse = false) {
    mouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, menuWantsMouse);
    mouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, menuWantsMouse);
  }
  // Sends relative movement only; the position stays at (0, 0). Map dragging is tested with this,
  // sliders and the joystick with mouse(), which gives a position.
  void motion(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    routing.handle(e, context());
  }
  void key(Uint32 type, SDL_Keycode sym, bool repeat = false, bool menuWantsKeyboard = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    routing.handle(e, context(false, menuWantsKeyboard));
  }
};

TEST_F(EventRoutingTest, AClickPressesTheButtonItStartedAndEndedOn) {
  int& ok = countPresses("Hud/Ok");
  int& other = countPresses("Hud/Other");
  click(100, 40);
  EXPECT_EQ(ok, 1);
  // Down on one button, up on another or off any: no press.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  // Row 90 is inside Other, so neither the button pressed on nor the one released on may count
  // this as a click.
  mouse(SDL_MOUSEBUTTONUP, 100, 90);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  mouse(SDL_MOUSEBUTTONUP, 600, 400);
  // The counters run on through the test, so 1 here means nothing was added since the first click.
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(other, 0);
  // Only the left button clicks.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 40, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONUP, 100, 40, SDL_BUTTON_RIGHT);
  EXPECT_EQ(ok, 1);
}

TEST_F(EventRoutingTest, ButtonsThatCannotBePressedAndTheMenuKeepTheirClicks) {
  int& ok = countPresses("Hud/Ok");
  click(100, 40, /*menuWantsMouse=*/true);
  EXPECT_EQ(ok, 0);
  at("Hud/Ok").getComponent<vg::Button>()->interactable = false;
  click(100, 40);
  EXPECT_EQ(ok, 0);
  // Made interactable again, so that the disabled component is the only thing left to refuse the
  // next click.
  at("Hud/Ok").getComponent<vg::Button>()->interactable = true;
  at("Hud/Ok").getComponent<vg::Button>()->setEnabled(false);
  click(100, 40);
  EXPECT_EQ(ok, 0);
}

TEST_F(EventRoutingTest, ADragOffTheButtonsMovesTheMapAndOneOnAButtonDoesNot) {
  // The world's origin serves as a probe: panning the map shifts where it lands on the screen by
  // the same number of pixels.
  const app::ScreenPoint before = camera.toScreen({0, 0, 0});
  mouse(SDL_MOUSEBUTTONDOWN, 100, 40);  // on a button
  motion(30, 0);
  mouse(SDL_MOUSEBUTTONUP, 100, 40);
  EXPECT_FLOAT_EQ(camera.toScreen({0, 0, 0}).x, before.x);

  mouse(SDL_MOUSEBUTTONDOWN, 600, 400);
  motion(30, -10);
  mouse(SDL_MOUSEBUTTONUP, 630, 390);
  // If the drag outlived the release, the origin would end up at +80, +40 instead of +30, -10.
  motion(50, 50);  // released: no longer dragging
  EXPECT_FLOAT_EQ(camera.toScreen({0, 0, 0}).x, before.x + 30);
  EXPECT_FLOAT_EQ(camera.toScreen({0, 0, 0}).y, before.y - 10);
}

TEST_F(EventRoutingTest, KeysArePressedOnceHeldAndReleased) {
  vg::Input& in = services.input;
  key(SDL_KEYDOWN, SDLK_e);
  EXPECT_TRUE(in.keyDown(vg::Key::E));
  // Ending the frame clears the "went down" mark but not the held state, so the repeat below is
  // judged on its own.
  in.endFrame();
  key(SDL_KEYDOWN, SDLK_e, /*repeat=*/true);
  EXPECT_FALSE(in.keyDown(vg::Key::E)) << "a key repeat is not a new press";
  EXPECT_TRUE(in.key(vg::Key::E));
  key(SDL_KEYUP, SDLK_e);
  EXPECT_TRUE(in.keyUp(vg::Key::E));
  EXPECT_FALSE(in.key(vg::Key::E));
  // Clears the keyUp of the real release; otherwise the check after the stray one would still see
  // it.
  in.endFrame();
  key(SDL_KEYUP, SDLK_e);  // a release of a key not held (pressed while the menu typed)
  EXPECT_FALSE(in.keyUp(vg::Key::E));
}

TEST_F(EventRoutingTest, TheMenuTypingKeepsPressesButNotReleases) {
  vg::Input& in = services.input;
  key(SDL_KEYDOWN, SDLK_w);
  key(SDL_KEYDOWN, SDLK_s, false, /*menuWantsKeyboard=*/true);
  EXPECT_FALSE(in.key(vg::Key::S));
  // W went down before the menu took the keyboard. If its release were swallowed too, W would stay
  // held with nothing left to let it go.
  key(SDL_KEYUP, SDLK_w, false, /*menuWantsKeyboard=*/true);
  EXPECT_FALSE(in.key(vg::Key::W));
}

TEST_F(EventRoutingTest, LosingTheFocusLetsGoOfEveryHeldKey) {
  vg::Input& in = services.input;
  key(SDL_KEYDOWN, SDLK_w);
  key(SDL_KEYDOWN, SDLK_LSHIFT);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No key-up events are sent here, so the focus event alone has to release both keys.
  routing.handle(e, context());
  EXPECT_FALSE(in.key(vg::Key::W));
  EXPECT_FALSE(in.key(vg::Key::LeftShift));
  EXPECT_EQ(in.axis("Vertical"), 0);
}

TEST_F(EventRoutingTest, OnScreenKeysAreHeldWhileTheMouseIsDownOnThem) {
  vg::Input& in = services.input;
  // Inside Pedal, whose VirtualKeyButton names the key W.
  mouse(SDL_MOUSEBUTTONDOWN, 50, 650);
  EXPECT_TRUE(in.virtualKey("W"));
  EXPECT_EQ(in.axis("Vertical"), 1) << "the pedal drives like the key";
  mouse(SDL_MOUSEBUTTONUP, 50, 650);
  EXPECT_FALSE(in.virtualKey("W"));
  EXPECT_EQ(in.axis("Vertical"), 0);
  // Keyboard letters work the virtual keys of the same name.
  key(SDL_KEYDOWN, SDLK_q);
  // No on-screen button in this scene has the key Q, so the press can only have come from the
  // keyboard.
  EXPECT_TRUE(in.virtualKeyDown("Q"));
  key(SDL_KEYUP, SDLK_q);
  EXPECT_FALSE(in.virtualKey("Q"));
}

// The economy's test key E works no indicator: the right indicator's virtual key E has R.
TEST_F(EventRoutingTest, TheRightIndicatorHasAKeyOfItsOwn) {
  vg::Input& in = services.input;
  key(SDL_KEYDOWN, SDLK_e);
  EXPECT_TRUE(in.keyDown(vg::Key::E));
  EXPECT_FALSE(in.virtualKey("E"));
  key(SDL_KEYUP, SDLK_e);
  key(SDL_KEYDOWN, SDLK_r);
  EXPECT_TRUE(in.virtualKeyDown("E"));
  EXPECT_FALSE(in.virtualKey("R"));
  key(SDL_KEYUP, SDLK_r);
  EXPECT_FALSE(in.virtualKey("E"));
}

TEST_F(EventRoutingTest, TheLeftButtonIsTheFirstFingerWithItsOverUiTest) {
  vg::Input& in = services.input;
  mouse(SDL_MOUSEBUTTONDOWN, 600, 400);
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, vg::Touch::Phase::Began);
  EXPECT_FALSE(in.touches()[0].overUi);
  // Window rows count down from the top and touches up from the bottom: 720 - 400 = 320.
  EXPECT_FLOAT_EQ(in.touches()[0].position.y, 320) << "touches count from the bottom left";
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 610;
  e.motion.y = 395;
  // Position and relative movement are both set here, since the touch is checked for its delta. A
  // yrel of -5 is a move up the window, so the touch reports +5.
  e.motion.xrel = 10;
  e.motion.yrel = -5;
  routing.handle(e, context());
  EXPECT_EQ(in.touches()[0].phase, vg::Touch::Phase::Began) << "the frame has not seen it yet";
  in.endFrame();
  // The same event again, now in a new frame: with Began already seen for a whole frame, the phase
  // may go on to Moved.
  routing.handle(e, context());
  EXPECT_EQ(in.touches()[0].phase, vg::Touch::Phase::Moved);
  EXPECT_FLOAT_EQ(in.touches()[0].deltaPosition.x, 10);
  EXPECT_FLOAT_EQ(in.touches()[0].deltaPosition.y, 5);
  mouse(SDL_MOUSEBUTTONUP, 610, 395);
  // An ended touch stays in the list until the frame ends, so that game code polling once a frame
  // can still see it.
  EXPECT_EQ(in.touches()[0].phase, vg::Touch::Phase::Ended);
  in.endFrame();
  EXPECT_TRUE(in.touches().empty());
  // Over a button the touch is over the user interface.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  EXPECT_TRUE(in.touches()[0].overUi);
}

TEST_F(EventRoutingTest, AClickOnTheMapThatDoesNotDragItPointsAtTheGround) {
  std::vector<std::pair<float, float>> clicks;
  // The callback refers to a local vector, so it may only run for events routed within this test's
  // body.
  routing.onMapClick([&clicks](app::ScreenPoint p) { clicks.emplace_back(p.x, p.y); });
  click(600, 400);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], (std::pair<float, float>{600, 400}));
  mouse(SDL_MOUSEBUTTONDOWN, 600, 400);
  // A move of 5 pixels between press and release is already enough to make it a drag.
  motion(5, 0);
  mouse(SDL_MOUSEBUTTONUP, 605, 400);
  EXPECT_EQ(clicks.size(), 1u) << "a drag is not a click";
  click(100, 40);
  EXPECT_EQ(clicks.size(), 1u) << "a click on a button is the button's";
}

}  // namespace

namespace {

// A volume slider with a button lying over its right end.
class SliderRoutingTest : public RoutingFixture {
 protected:
  // Mudo covers x 280..300 on the same rows as Volume. It comes later among the children and is
  // the one expected to take a click where they overlap.
  SliderRoutingTest() {
    load(R"(objects:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Volume
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [100, 100], sizeDelta: [200, 20]}
          - {type: Slider, minValue: 0, maxValue: 10}
      - name: Mudo
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [280, 100], sizeDelta: [20, 20]}
          - {type: Button}
)");
    at("Hud/Volume").getComponent<vg::Slider>()->onValueChanged.addListener([this] { ++changes; });
  }
  float value() { return at("Hud/Volume").getComponent<vg::Slider>()->value(); }

  int changes = 0;
};

// The slider spans x 100..300 and window rows 600..620.
TEST_F(SliderRoutingTest, APressAndADragSetTheValueUnderThePointerAndTellTheListeners) {
  // 50 pixels along a slider 200 wide is a quarter of the range 0..10, hence 2.5.
  mouse(SDL_MOUSEBUTTONDOWN, 150, 610);
  EXPECT_FLOAT_EQ(value(), 2.5f);
  mouse(SDL_MOUSEMOTION, 200, 640);  // off the slider's row: it follows the x while held
  EXPECT_FLOAT_EQ(value(), 5);
  // x = 20 lies 80 pixels before the left end, which would give -4; the value stops at the
  // minimum.
  mouse(SDL_MOUSEMOTION, 20, 610);
  EXPECT_FLOAT_EQ(value(), 0) << "held at its ends";
  mouse(SDL_MOUSEBUTTONUP, 20, 610);
  // One change for each new value, 2.5, 5 and 0; the release adds none.
  EXPECT_EQ(changes, 3);
  // Were the slider still held, this would set 7.5.
  mouse(SDL_MOUSEMOTION, 250, 610);
  EXPECT_FLOAT_EQ(value(), 0) << "let go of, it stays";
}

TEST_F(SliderRoutingTest, TheButtonOverItTakesItsClickAndAHiddenSliderNone) {
  int& mudo = countPresses("Hud/Mudo");
  // x = 290 is over both widgets; had the press reached the slider, it would have gone to 9.5 and
  // counted a change.
  mouse(SDL_MOUSEBUTTONDOWN, 290, 610);
  mouse(SDL_MOUSEBUTTONUP, 290, 610);
  EXPECT_EQ(mudo, 1);
  EXPECT_EQ(changes, 0);
  at("Hud/Volume").setActive(false);
  // The same spot set 2.5 in the test above; with its object inactive the slider gets nothing.
  mouse(SDL_MOUSEBUTTONDOWN, 150, 610);
  EXPECT_EQ(changes, 0);
}

}  // namespace

namespace {

// The on-foot joystick at the bottom left: 100 x 100 reference pixels, so a rim 50 away.
class JoystickRoutingTest : public RoutingFixture {
 protected:
  JoystickRoutingTest() {
    load(R"(objects:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: JoystickMovimento
        components:
          - {type: RectTransform, anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0],
             anchoredPosition: [20, 20], sizeDelta: [100, 100]}
          - {type: VirtualJoystick}
)");
  }
};

// Its centre is at window pixel (70, 650).
TEST_F(JoystickRoutingTest, TheStickDrivesTheAxesWhileHeldAndSpringsBackToTheKeyboard) {
  vg::Input& in = services.input;
  // 25 pixels right of the centre with the rim at 50 gives 0.5.
  mouse(SDL_MOUSEBUTTONDOWN, 95, 650);  // half way to the right rim
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 0);
  // 150 pixels above the centre is three times the rim's distance, so the stick is cut back to
  // length 1. Up the window counts as positive on the vertical axis.
  mouse(SDL_MOUSEMOTION, 70, 500);  // far above: held at the rim, straight up
  EXPECT_NEAR(in.axis("Horizontal"), 0, 1e-6f);
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 1);
  EXPECT_TRUE(vg::overWidget(vg::layoutWidgets(world, 1280, 720), {70, 650})) << "a touch on it is over the UI";
  mouse(SDL_MOUSEBUTTONUP, 70, 500);
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 0);
  // Pressed straight on the input, without an SDL event, to show that the released stick no longer
  // overrides the axis.
  in.press(vg::Key::Up);
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 1) << "let go, the keys drive the axis again";
  in.release(vg::Key::Up);
  // The same point gave 0.5 while the stick was held.
  mouse(SDL_MOUSEMOTION, 95, 650);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0) << "not held, the mouse moves nothing";
}

}  // namespace
