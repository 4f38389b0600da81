// The window resized in play, in a virtual display (this program runs under xvfb-run): after
// each new size the game's canvases and the window's own widgets are laid out on it (nothing
// off the screen, nothing covered), and the map, or the city in 3D, fills the whole window.
#include <gtest/gtest.h>
#include <imgui.h>
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/headless/ScriptRunner.h"
#include "app/session/Session.h"
#include "app/window/WindowGame.h"
#include "game/platform/ui/LayoutCheck.h"
#include "game/platform/ui/WidgetLayout.h"
#include "tests/support/CityStates.h"

namespace {

struct Pixel {
  int r, g, b;
};

class WindowResize : public ::testing::Test {
 protected:
  WindowResize() {
    app::SessionOptions options;
    options.assets = VIAGORA_SOURCE_ASSETS;
    session = std::make_unique<app::Session>(options);
    std::ostringstream out;
    app::ScriptRunner runner(*session, out, 60);
    if (runner.run(citystates::kDriving, "drive.vgs") != app::ScriptRunner::kPassed) ADD_FAILURE() << out.str();
    game = std::make_unique<app::WindowGame>(*session, 1280, 720, false);
  }

  // A few frames on whatever size the window has now, the last one kept in `shot`.
  void play(const std::string& shot) {
    for (int i = 0; i < 4; ++i) {
      game->takeEvents(true);
      session->frame(1.0f / 60.0f);
      game->draw();
      if (i < 3) game->present();
    }
    ASSERT_EQ(game->screenshot(shot), "");
  }

  // The layout faults of the game's widgets and of the window's on the size it has now.
  std::vector<std::string> faults(float width, float height) {
    std::vector<std::string> out;
    const auto widgets = vg::layoutWidgets(session->world(), width, height);
    for (const auto& f : vg::layoutFaults(widgets, width, height)) out.push_back(f.what());
    for (const auto& f : app::chromeFaults(game->chrome().pieces(), widgets, width, height)) out.push_back(f);
    return out;
  }

  std::unique_ptr<app::Session> session;
  std::unique_ptr<app::WindowGame> game;
};

TEST_F(WindowResize, EverythingIsLaidOutAnewAndTheViewFillsTheWindow) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  struct Step {
    const char* what;
    int width, height;
    bool in3d;
    const char* script;  // played first
  };
  // Driving (the HUD), then the GPS view (its panels and the window's legend).
  const Step steps[] = {{"narrowed, the map", 960, 540, false, ""},
                        {"widened, the map", 1600, 900, false, ""},
                        {"narrowed, in 3D", 960, 540, true, ""},
                        {"the GPS view, taller than wide", 720, 900, false, "press CanvasVeiculo/GPS\nframes 1\n"},
                        {"the GPS view, wide again", 1280, 720, false, ""},
                        {"asked smaller than the smallest, held at it", 400, 200, false, ""}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    std::ostringstream out;
    app::ScriptRunner runner(*session, out, 60);
    ASSERT_EQ(runner.run(step.script, "step.vgs"), app::ScriptRunner::kPassed) << out.str();
    game->show3d(step.in3d);
    game->resize(step.width, step.height);
    const std::string shot = (dir / "viagora-resize.png").string();
    play(shot);
    const int width = std::max(step.width, app::WindowSystem::kMinWidth);
    const int height = std::max(step.height, app::WindowSystem::kMinHeight);
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    ASSERT_EQ(size.x, static_cast<float>(width));
    ASSERT_EQ(size.y, static_cast<float>(height));
    EXPECT_EQ(faults(size.x, size.y), std::vector<std::string>{});
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(stbi_load(shot.c_str(), &w, &h, &channels, 3),
                                                                      stbi_image_free);
    ASSERT_TRUE(pixels);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    // The window's four corners and the middle of each edge show the city, not the black
    // the window is cleared to.
    const int xs[] = {2, w / 2, w - 3}, ys[] = {2, h / 2, h - 3};
    for (int x : xs)
      for (int y : ys) {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * w + x) * 3;
        EXPECT_GT(p[0] + p[1] + p[2], 30) << "black at " << x << "," << y;
      }
    std::filesystem::remove(shot);
  }
}

}  // namespace
