// SDL keys as engine keys, and the map's camera.
#include <gtest/gtest.h>

#include "app/window/KeyMap.h"
#include "app/window/TopDownCamera.h"

namespace {

TEST(KeyMap, EveryKeyTheEngineKnowsAndNoOther) {
  const std::pair<SDL_Keycode, std::optional<vg::Key>> cases[] = {
      {SDLK_a, vg::Key::A},           {SDLK_e, vg::Key::E},          {SDLK_z, vg::Key::Z},
      {SDLK_0, vg::Key::Digit0},      {SDLK_9, vg::Key::Digit9},     {SDLK_SPACE, vg::Key::Space},
      {SDLK_RETURN, vg::Key::Return}, {SDLK_ESCAPE, vg::Key::Escape}, {SDLK_TAB, vg::Key::Tab},
      {SDLK_BACKSPACE, vg::Key::Backspace}, {SDLK_LSHIFT, vg::Key::LeftShift},
      {SDLK_LCTRL, vg::Key::LeftControl},   {SDLK_UP, vg::Key::Up},  {SDLK_DOWN, vg::Key::Down},
      {SDLK_LEFT, vg::Key::Left},     {SDLK_RIGHT, vg::Key::Right},
      {SDLK_RSHIFT, std::nullopt},    {SDLK_F1, std::nullopt},       {SDLK_KP_ENTER, std::nullopt},
      {SDLK_LEFTBRACKET, std::nullopt},
  };
  for (const auto& [sdl, want] : cases) {
    SCOPED_TRACE(sdl);
    EXPECT_EQ(app::engineKey(sdl), want);
  }
  // Every engine key can be reached from some SDL key.
  std::vector<bool> seen(static_cast<std::size_t>(vg::Key::Count));
  for (SDL_Keycode k = 0; k < 128; ++k)
    if (auto e = app::engineKey(k)) seen[static_cast<std::size_t>(*e)] = true;
  for (SDL_Keycode k : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_LSHIFT, SDLK_LCTRL})
    seen[static_cast<std::size_t>(*app::engineKey(k))] = true;
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << vg::keyName(static_cast<vg::Key>(i));
}

TEST(TopDownCamera, OriginInTheMiddleNorthUpAndBackAgain) {
  app::TopDownCamera cam;
  cam.setViewport(1000, 600);
  const float ppm = cam.pixelsPerMetre();
  EXPECT_FLOAT_EQ(cam.toScreen({0, 5, 0}).x, 500);  // height does not show from above
  EXPECT_FLOAT_EQ(cam.toScreen({0, 5, 0}).y, 300);
  EXPECT_FLOAT_EQ(cam.toScreen({10, 0, 0}).x, 500 + 10 * ppm);
  EXPECT_FLOAT_EQ(cam.toScreen({0, 0, 10}).y, 300 - 10 * ppm);  // +z is up the screen
  const vg::Vec3 w = cam.toWorld(cam.toScreen({12, 0, -7}));
  EXPECT_NEAR(w.x, 12, 1e-4);
  EXPECT_NEAR(w.z, -7, 1e-4);
}

TEST(TopDownCamera, ZoomKeepsTheGroundUnderThePointerAndStaysInItsRange) {
  app::TopDownCamera cam;
  cam.setViewport(1000, 600);
  const app::ScreenPoint pointer{800, 100};
  const vg::Vec3 under = cam.toWorld(pointer);
  cam.zoom(3, pointer);
  EXPECT_GT(cam.pixelsPerMetre(), app::TopDownCamera::kDefaultPixelsPerMetre);
  const app::ScreenPoint after = cam.toScreen(under);
  EXPECT_NEAR(after.x, pointer.x, 1e-3);
  EXPECT_NEAR(after.y, pointer.y, 1e-3);
  cam.zoom(1000, pointer);
  EXPECT_FLOAT_EQ(cam.pixelsPerMetre(), app::TopDownCamera::kMaxPixelsPerMetre);
  cam.zoom(-1000, pointer);
  EXPECT_FLOAT_EQ(cam.pixelsPerMetre(), app::TopDownCamera::kMinPixelsPerMetre);
}

}  // namespace

namespace {

// After a drag the map goes back to following the player by itself a few seconds after the
// last move, not while the player is still dragging it.
TEST(TopDownCameraRefollow, FollowsAgainAFewSecondsAfterTheLastDrag) {
  app::TopDownCamera camera;
  camera.drag(10, 0);
  EXPECT_FALSE(camera.following());
  camera.tick(app::TopDownCamera::kRefollowSeconds - 1);
  camera.drag(5, 0);  // still dragging: the wait starts again
  camera.tick(app::TopDownCamera::kRefollowSeconds - 0.5f);
  EXPECT_FALSE(camera.following());
  camera.tick(1);
  EXPECT_TRUE(camera.following());
}

}  // namespace
