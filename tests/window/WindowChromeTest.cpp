// The window's own widgets over every canvas state of the city, at a desktop and a narrow
// screen, drawn by ImGui with the window's fonts but without a display: the menu bar (with
// the view switch and without, folded and unfolded) and the GPS view's legend cover nothing
// of the game's, and all of it lies on the screen.
#include <gtest/gtest.h>
#include <imgui.h>


#include "app/session/Session.h"
#include "app/window/GpsView.h"
#include "app/window/MapPictograms.h"
#include "app/window/Overlay.h"
#include "app/window/WindowChrome.h"
#include "app/window/WindowFonts.h"
#include "game/platform/ui/WidgetLayout.h"
#include "tests/support/CityStates.h"
#include "tests/support/ReachedState.h"

namespace {

class WindowChromeOver : public ::testing::TestWithParam<citystates::State> {
 protected:
  WindowChromeOver() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    app::loadWindowFonts(fontLog);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~WindowChromeOver() override { ImGui::DestroyContext(); }

  // The chrome of the window as it draws it on a screen this size; two frames, since ImGui
  // sizes a window to its contents on the second.
  app::WindowChrome draw(app::Session& session, float width, float height, app::OverlaySwitches& switches) {
    app::WindowChrome chrome;
    for (int frame = 0; frame < 2; ++frame) {
      ImGuiIO& io = ImGui::GetIO();
      io.DisplaySize = ImVec2(width, height);
      io.DeltaTime = 1.0f / 60.0f;
      ImGui::NewFrame();
      chrome.clear();
      if (app::gpsView(session.world(), width, height)) chrome.add("map legend", app::mapLegendRect(width, height), true);
      app::drawOverlay(session.services(), session.log(), "Cidade", switches, chrome);
      ImGui::Render();
    }
    return chrome;
  }

  vg::Log fontLog;
};

TEST_P(WindowChromeOver, CoversNothingOfTheGameAndStaysOnScreen) {
  const citystates::State& state = GetParam();
  app::Session session(citystates::sourceAssets());
  ASSERT_TRUE(citystates::reached(session, state.script)) << state.name;
  struct Bar {
    const char* what;
    bool has3d, show3d, open;
  };
  const Bar bars[] = {{"the map only", false, false, false},
                      {"with the switch to 3D", true, false, false},
                      {"with the switch to the map", true, true, false},
                      {"unfolded", true, false, true}};
  for (const citystates::Size size : citystates::kSizes)
    for (const Bar& bar : bars) {
      app::OverlaySwitches switches;
      switches.has3d = bar.has3d;
      switches.show3d = bar.show3d;
      switches.menuOpen = bar.open;
      const app::WindowChrome chrome = draw(session, size.width, size.height, switches);
      ASSERT_FALSE(chrome.pieces().empty());
      for (const std::string& f :
           app::chromeFaults(chrome.pieces(), vg::layoutWidgets(session.world(), size.width, size.height), size.width,
                             size.height))
        ADD_FAILURE() << state.name << ", the bar " << bar.what << ", at " << size.width << "x" << size.height << ": "
                      << f;
    }
}

std::string testName(const ::testing::TestParamInfo<citystates::State>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(City, WindowChromeOver, ::testing::ValuesIn(citystates::cityStates()), testName);

// The pieces' own rules, on a screen of one widget: a standing piece over a button or a text
// is named with it; one the player opened may cover them; anything off the screen is told.
TEST(WindowChromeFaults, NameWhatAStandingPieceCovers) {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  app::Session session(options);
  session.start();
  session.frame(1.0f / 60.0f);
  const auto widgets = vg::layoutWidgets(session.world(), 1280, 720);
  const auto jogar = std::find_if(widgets.begin(), widgets.end(), [](const vg::WidgetItem& w) {
    return w.button && w.object->path() == "MenuCanvas/Jogar";
  });
  ASSERT_NE(jogar, widgets.end());
  const vg::PixelRect over = jogar->rect;
  const std::vector<app::ChromePiece> standing = {{"bar", over, true}};
  const auto faults = app::chromeFaults(standing, widgets, 1280, 720);
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults[0].find("the window's bar lies over MenuCanvas/Jogar"), std::string::npos) << faults[0];
  EXPECT_TRUE(app::chromeFaults({{"menu", over, false}}, widgets, 1280, 720).empty()) << "opened on purpose";
  const auto off = app::chromeFaults({{"menu", {1200, 700, 1300, 760}, false}}, widgets, 1280, 720);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0], "the window's menu is not wholly on the screen");
  const auto two = app::chromeFaults({{"bar", {0, 0, 10, 10}, true}, {"legend", {5, 5, 20, 20}, true}}, {}, 1280, 720);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0], "the window's legend lies over its bar");
}

}  // namespace
