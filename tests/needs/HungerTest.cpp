// The hunger bar: draining, its colours, the warning at start, passing out, saving.
#include <string>

#include "game/needs/SistemaFome.h"
#include "game/platform/ui/Widgets.h"
#include "tests/support/SceneFixture.h"

namespace {

const vg::Color kGreen{0, 1, 0, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

class HungerTest : public SceneFixture {
 protected:
  // A bar of two images, the second and the rest of the six left out; `fields` go after
  // SistemaFome's own.
  void start(float value, const std::string& fields = "", int savePeriod = 5, const std::string& key = "Fome") {
    scenes["Cidade"] = "objects:\n  - name: Game\n  - {name: Warning, active: false}\n"
                       "  - {name: PassedOut, active: false}\n"
                       "  - name: Bar\n    components: [{type: Slider, value: " + std::to_string(value) +
                       ", interactable: false}]\n    children:\n"
                       "      - {name: Fill, components: [{type: Image, fillMethod: vertical, fillOrigin: end}]}\n"
                       "      - {name: Fill3, components: [{type: Image}]}\n"
                       "  - name: Hunger\n    components:\n      - type: SistemaFome\n        GameCanvas: Game\n"
                       "        AvisoFome: Warning\n        AvisoPassouMal: PassedOut\n        UpSono: Bar/Fill\n"
                       "        UpSono3: Bar/Fill3\n        NomeParaSalvar: \"" + key + "\"\n        TempoSalvar: " +
                       std::to_string(savePeriod) + "\n"
                       "        controleDeSono: Bar\n" + fields;
    // A scene that runs already is swapped at the end of a frame.
    const bool running = !world.sceneName().empty();
    load("Cidade");
    if (running) frames(1);
  }
  float hunger() { return get<vg::Slider>("Bar").value(); }
  vg::Image& fill() { return get<vg::Image>("Bar/Fill"); }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
  bool passedOut() { return active("PassedOut") && !active("Game"); }
};

TEST_F(HungerTest, AFullBarDrainsToPassingOutIn98Seconds) {
  start(1);
  seconds(97);
  EXPECT_NEAR(hunger(), 0.03f, 1e-3);
  EXPECT_FALSE(passedOut());
  EXPECT_EQ(fill().color, kGreen);
  seconds(1);
  EXPECT_TRUE(passedOut());
  EXPECT_EQ(fill().color, kRed);
  EXPECT_EQ(get<vg::Image>("Bar/Fill3").color, kRed);
  // It stays so: nothing but the hospital fills the bar again.
  seconds(10);
  EXPECT_TRUE(passedOut());
  EXPECT_FLOAT_EQ(hunger(), 0);
}

TEST_F(HungerTest, TheImagesFillFromTheLeftWithTheValueBeforeTheFramesDrain) {
  start(0.8f, "        variaçaoDeConsumo: 0.6\n");
  frames(1);
  EXPECT_EQ(fill().fillMethod, "horizontal");
  EXPECT_EQ(fill().fillOrigin, "start");
  EXPECT_FLOAT_EQ(fill().fillAmount, 0.8f);
  EXPECT_FLOAT_EQ(hunger(), 0.8f - 0.01f);
  frames(1);
  EXPECT_FLOAT_EQ(fill().fillAmount, 0.79f);
}

TEST_F(HungerTest, TheThresholdsAtTheirEdges) {
  struct Case {
    float value;
    bool warned, passedOut;
    vg::Color colour;
  };
  // No drain, so the value stays exactly where it starts.
  const Case cases[] = {
      {0.3f, true, false, kYellow},  {0.31f, false, false, kWhite}, {0.5f, false, false, kWhite},
      {0.51f, false, false, kGreen}, {0.02f, true, true, kRed},     {0.021f, true, false, kYellow},
  };
  for (const Case& c : cases) {
    start(c.value, "        variaçaoDeConsumo: 0\n");
    frames(1);
    EXPECT_EQ(active("Warning"), c.warned) << c.value;
    EXPECT_EQ(passedOut(), c.passedOut) << c.value;
    EXPECT_EQ(fill().color, c.colour) << c.value;
  }
}

TEST_F(HungerTest, TheWarningAtStartLastsThreeSecondsAndComesOnlyThen) {
  start(0.25f, "        variaçaoDeConsumo: 0\n");
  seconds(2.9f);
  EXPECT_TRUE(active("Warning"));
  seconds(0.2f);
  EXPECT_FALSE(active("Warning"));
  EXPECT_EQ(fill().color, kYellow);
  // A bar that falls low later is not warned of.
  start(0.35f, "        variaçaoDeConsumo: 0.1\n");
  seconds(1);
  EXPECT_LT(hunger(), 0.3f);
  EXPECT_FALSE(active("Warning"));
}

TEST_F(HungerTest, TheValueIsSavedOnTheTimerAndRestoredAtLoad) {
  // With no entry the scene's value stands.
  start(0.9f);
  EXPECT_FLOAT_EQ(hunger(), 0.9f);
  seconds(4.9f);
  EXPECT_FALSE(store.hasKey("Fome"));
  seconds(0.2f);
  EXPECT_NEAR(store.getFloat("Fome"), 0.9f - 0.05f, 1e-3);
  // Restored over the scene's value.
  store.setFloat("Fome", 0.42f);
  start(0.9f);
  EXPECT_FLOAT_EQ(hunger(), 0.42f);
}

TEST_F(HungerTest, ASavePeriodOfNoLengthIsRefusedAndNeverSaves) {
  for (const int period : {0, -3}) {
    start(0.9f, "", period);
    seconds(6);
    EXPECT_FALSE(store.hasKey("Fome")) << period;
    EXPECT_EQ(errorLines("TempoSalvar is " + std::to_string(period)), 1) << period;
  }
}

TEST_F(HungerTest, WithoutAKeyTheBarIsNeitherRestoredNorSaved) {
  store.setFloat("", 0.1f);
  start(0.9f, "", 5, "");
  seconds(6);
  EXPECT_NEAR(hunger(), 0.84f, 1e-4);
  EXPECT_FLOAT_EQ(store.getFloat(""), 0.1f);
  EXPECT_EQ(errorLines("NomeParaSalvar is empty"), 1);
}

}  // namespace
