// Buying food at the hub: every button sells its row's item, fills the bar by its gain up
// to full, charges its price whatever the balance and plays its sound.
#include "game/places/FoodMenu.h"
#include "game/platform/audio/AudioSource.h"
#include "game/state/DataGame.h"
#include "tests/places/HubFixture.h"

using game::DataGame;
using hubtest::HubFixture;

namespace {

const char* kFoodFields =
    "        BarraFome: Needs/Bar\n        Comendo: Needs/Bite\n        Lata: Needs/Can\n        Suco: Needs/Drink\n";
const char* kFoodObjects = R"(  - name: Needs
    children:
      - {name: Bar, components: [{type: Slider, value: 0.2}]}
      - {name: Bite, components: [{type: AudioSource}]}
      - {name: Can, components: [{type: AudioSource}]}
      - {name: Drink, components: [{type: AudioSource}]}
)";

class FoodTest : public HubFixture {
 protected:
  vg::Slider& bar() { return get<vg::Slider>("Needs/Bar"); }
  int played(const char* source) { return get<vg::AudioSource>(std::string("Needs/") + source).timesPlayed(); }
};

TEST_F(FoodTest, EveryButtonSellsItsItemAtItsPriceAndSound) {
  start(kFoodFields, kFoodObjects);
  struct Case {
    const char* button;
    float gain;
    float price;
    const char* sound;
  };
  // A few rows in full, the popcorn soda's and the beer's cup sounds among them; the second
  // bar's buttons sell through the first bar's operations.
  const Case cases[] = {
      {"Refrigerante", 0.10f, 70, "Can"},  {"Agua", 0.05f, 40, "Drink"},          {"PaoFrances", 0.05f, 20, "Bite"},
      {"CaldoCana", 0.15f, 50, "Drink"},   {"Refrigerante3", 0.10f, 70, "Drink"}, {"Cerveja", 0.20f, 60, "Drink"},
      {"Cerveja2", 0.20f, 60, "Drink"},    {"Energetico4", 0.15f, 90, "Can"},     {"Mistinho3", 0.10f, 30, "Bite"},
  };
  for (const Case& c : cases) {
    bar().setValue(0.2f);
    DataGame::Result = 1000;
    const int before = played(c.sound);
    ASSERT_TRUE(press(std::string("Food/") + c.button)) << c.button;
    EXPECT_FLOAT_EQ(bar().value(), 0.2f + c.gain) << c.button;
    EXPECT_FLOAT_EQ(DataGame::Result, 1000 - c.price) << c.button;
    EXPECT_EQ(played(c.sound), before + 1) << c.button;
  }
  // Every sound source plays only for its own items: 4 drinks, 2 cans, 3 bites above.
  EXPECT_EQ(played("Drink") + played("Can") + played("Bite"), 9);
}

TEST_F(FoodTest, PricesAreChargedWithoutACheckAndTheBarStopsAtFull) {
  start(kFoodFields, kFoodObjects);
  DataGame::Result = 50;
  press("Food/Refrigerante");
  EXPECT_FLOAT_EQ(DataGame::Result, -20);
  bar().setValue(0.95f);
  press("Food/Cerveja");
  EXPECT_FLOAT_EQ(bar().value(), 1);
  press("Food/Chocolate");
  EXPECT_FLOAT_EQ(bar().value(), 1);
  EXPECT_FLOAT_EQ(DataGame::Result, -20 - 60 - 70);
}

TEST_F(FoodTest, AHubWithoutTheBarOrASoundSellsNothingAndSaysWhatItLacks) {
  start("        Comendo: Needs/Bite\n", kFoodObjects);
  DataGame::Result = 100;
  press("Food/Coxinha");
  press("Food/Agua");
  EXPECT_FLOAT_EQ(DataGame::Result, 100);
  EXPECT_EQ(errorLines("ComeCoxinha needs BarraFome"), 1);
  EXPECT_EQ(played("Bite"), 0);
}

}  // namespace
