// The graphics settings: the first launch, restoring the choices, the resolution sizes and
// the choices no row has.
#include <string>

#include "game/ui/PauseMenu.h"
#include "tests/support/SceneFixture.h"

namespace {

const vg::Color kActive{0, 1, 0, 1}, kIdle{0.2f, 0.2f, 0.2f, 1};

class PauseMenuTest : public SceneFixture {
 protected:
  // A settings menu whose rows have 4, 3, 4, 3 and 4 buttons, each with its label below it;
  // created (the scene loaded) on a screen of width × height.
  void launch(int width, int height) {
    services.graphics.setDevice(width, height, 1280, 720);
    std::string objects, fields;
    const auto row = [&](const std::string& field, const std::string& name, int count) {
      fields += "        " + field + ": [";
      for (int i = 0; i < count; ++i) {
        objects += "  - name: " + name + std::to_string(i) +
                   "\n    components: [{type: Image}, {type: Button}]\n    children: [{name: Label, components: [{type: Text}]}]\n";
        fields += (i ? ", " : "") + name + std::to_string(i);
      }
      fields += "]\n";
    };
    row("btns_quality", "Q", 4);
    row("btns_shadow", "S", 3);
    row("btns_antialiasing", "AA", 4);
    row("btns_anisotropic", "AN", 3);
    row("btns_resolucao", "R", 4);
    scenes["Menu"] = "objects:\n" + objects + "  - name: Menu\n    components:\n      - type: PauseMenu\n" + fields +
                     "        activec: [0, 1, 0, 1]\n        unactive: [0.2, 0.2, 0.2, 1]\n";
    // A scene that runs already is swapped at the end of a frame.
    const bool running = !world.sceneName().empty();
    load("Menu");
    if (running) frames(1);
  }
  game::PauseMenu& menu() { return get<game::PauseMenu>("Menu"); }
  std::string label(int i) { return at("R" + std::to_string(i) + "/Label").getComponent<vg::Text>()->text; }
  // Which button of a row is coloured active, or -1 when not exactly one is.
  int activeOf(const std::string& name, int count) {
    int found = -1;
    for (int i = 0; i < count; ++i)
      if (get<vg::Image>(name + std::to_string(i)).color == kActive) {
        if (found >= 0) return -1;
        found = i;
      } else if (get<vg::Image>(name + std::to_string(i)).color != kIdle) {
        return -1;
      }
    return found;
  }
};

TEST_F(PauseMenuTest, FirstLaunchRecordsTheScreenAndSetsTheDefaults) {
  launch(2400, 1080);
  EXPECT_EQ(store.getInt("ResDefaultX"), 2400);
  EXPECT_EQ(store.getInt("ResDefaultY"), 1080);
  EXPECT_EQ(services.graphics.screenWidth, 1600);
  EXPECT_EQ(services.graphics.screenHeight, 720);
  EXPECT_TRUE(services.graphics.fullScreen);
  EXPECT_EQ(services.graphics.qualityLevel, 2);
  EXPECT_EQ(store.getInt("quality"), 2);
  EXPECT_EQ(store.getInt("resolution"), 2);
  EXPECT_EQ(label(0), "600 X 270");
  EXPECT_EQ(label(1), "1200 X 540");
  EXPECT_EQ(label(2), "1600 X 720");
  EXPECT_EQ(label(3), "2400 X 1080");
  // The level's own shadows, anti-aliasing and anisotropic filtering, stored and coloured.
  const vg::QualityLevel& level = vg::kQualityLevels[2];
  EXPECT_EQ(store.getInt("shadow"), level.shadows);
  EXPECT_EQ(services.graphics.shadows, level.shadows);
  EXPECT_EQ(activeOf("Q", 4), 2);
  EXPECT_EQ(activeOf("S", 3), level.shadows);
  EXPECT_EQ(activeOf("AN", 3), level.anisotropic);
  EXPECT_EQ(activeOf("R", 4), 2);
  EXPECT_TRUE(log.contains("1600 720"));
}

TEST_F(PauseMenuTest, ALaterLaunchKeepsTheRecordedScreenAndTheQualityLevelsOwnSettings) {
  launch(2400, 1080);
  menu().btn_Quality(0);
  menu().btn_Antialiasing(3);
  EXPECT_EQ(services.graphics.antiAliasing, 8);
  EXPECT_EQ(activeOf("AA", 4), 3);
  menu().btn_Sombra(2);
  EXPECT_EQ(services.graphics.shadows, vg::ShadowMode::All);
  // The screen now reports the size the game set; the recorded one is the device's.
  services.graphics = vg::GraphicsSettings{};
  services.graphics.setDevice(2400, 1080, 1280, 720);
  services.graphics.setResolution(1600, 720, true);
  load("Menu");
  frames(1);
  EXPECT_EQ(label(3), "2400 X 1080");
  EXPECT_EQ(services.graphics.screenWidth, 1600);
  EXPECT_EQ(services.graphics.qualityLevel, 0);
  // Restoring the level overwrote the stored anti-aliasing and shadows with the level's.
  EXPECT_EQ(services.graphics.antiAliasing, vg::kQualityLevels[0].antiAliasing);
  EXPECT_EQ(services.graphics.shadows, vg::kQualityLevels[0].shadows);
  EXPECT_EQ(store.getInt("antialiasing"), 0);
}

TEST_F(PauseMenuTest, ResolutionsAreTheRecordedScreenOverEachDivisorTruncated) {
  struct Case {
    int width, height, choice, wantWidth, wantHeight;
  };
  for (const Case& c : {Case{1080, 2340, 0, 270, 585}, Case{1081, 721, 1, 540, 360}, Case{1920, 1080, 2, 1280, 720},
                        Case{1365, 767, 3, 1365, 767}}) {
    store.setInt("ResDefaultX", c.width);
    store.setInt("ResDefaultY", c.height);
    launch(800, 600);
    menu().btn_Resolucao(c.choice);
    EXPECT_EQ(services.graphics.screenWidth, c.wantWidth) << c.width << " choice " << c.choice;
    EXPECT_EQ(services.graphics.screenHeight, c.wantHeight) << c.height << " choice " << c.choice;
    EXPECT_EQ(store.getInt("resolution"), c.choice);
  }
}

TEST_F(PauseMenuTest, ChoicesNoRowHasAreRefusedWithAnErrorAndTheDefaultApplied) {
  store.setInt("resolution", 9);
  store.setInt("quality", -1);
  launch(1920, 1080);
  EXPECT_EQ(errorLines("no resolution choice 9"), 1);
  EXPECT_EQ(errorLines("no quality choice -1"), 1);
  EXPECT_EQ(store.getInt("resolution"), 2);
  EXPECT_EQ(services.graphics.screenWidth, 1280);
  EXPECT_EQ(store.getInt("quality"), 2);
  // A bound index out of a row likewise: the anti-aliasing table has four choices.
  menu().btn_Antialiasing(4);
  EXPECT_EQ(errorLines("no anti-aliasing choice 4"), 1);
  EXPECT_EQ(services.graphics.antiAliasing, 0);
  menu().btn_AntrostopicFilter(3);
  EXPECT_EQ(errorLines("no anisotropic choice 3"), 1);
  EXPECT_EQ(store.getInt("anisotropic"), 0);
}

TEST_F(PauseMenuTest, ARecordedScreenOfNoSizeUsesTheCurrentScreen) {
  store.setInt("ResDefaultX", 0);
  store.setInt("ResDefaultY", 1080);
  launch(1920, 1080);
  EXPECT_EQ(errorLines("is no size"), 1);
  EXPECT_EQ(label(3), "1920 X 1080");
  EXPECT_EQ(services.graphics.screenWidth, 1280);
}

}  // namespace
