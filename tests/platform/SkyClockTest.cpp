// The sky kit tells the front end how hard it rains.
#include "game/platform/sky/SkyClock.h"

#include <limits>
#include <string>

#include "PlatformFixture.h"

namespace vgtest {
namespace {

class SkyClockRain : public WorldFixture {};

TEST_F(SkyClockRain, TheRainOfEachWeather) {
  load("objects:\n  - name: Ceu\n    components: [{type: SkyClock, weatherDuration: 0}]\n");
  auto& sky = comp<vg::SkyClock>("Ceu");
  const std::pair<const char*, vg::Rain> cases[] = {
      {"ENSOLARADO", vg::Rain::None}, {"NUBLADO", vg::Rain::None}, {"CHUVA", vg::Rain::Light},
      {"CHUVA PESADA", vg::Rain::Heavy}};
  for (auto [weather, rain] : cases) {
    sky.SetWeather(weather);
    EXPECT_EQ(sky.rain(), rain) << weather;
  }
  sky.weathers = {"GAROA"};  // a weather the kit does not know is dry
  EXPECT_EQ(sky.rain(), vg::Rain::None);
  sky.weathers.clear();
  EXPECT_EQ(sky.rain(), vg::Rain::None);
}

// Once "-2:-2" for a clock running backwards: the clock wraps both ways, at any speed.
TEST_F(SkyClockRain, TheClockWrapsBothWaysAtAnySpeed) {
  struct Case {
    float hour, speed;
    int frames;
    const char* shown;  // nullptr: any time of day, as long as it is one
  };
  const float inf = std::numeric_limits<float>::infinity(), big = std::numeric_limits<float>::max();
  const Case cases[] = {
      {0.5f, -60, 60, "23:30"}, {-1, 0, 1, "23:00"},     {25.5f, 0, 1, "01:30"},    {-48.25f, 0, 1, "23:45"},
      {8, -3000, 60, "06:00"},  {8, inf, 10, "08:00"},   {8, -inf, 10, "08:00"},    {8, 1e30f, 3, nullptr},
      {1e30f, 1, 1, nullptr},   {-big, -big, 5, nullptr}, {inf, 0, 1, "00:00"},
  };
  load("objects:\n  - name: Ceu\n    components: [{type: SkyClock, weatherDuration: 0}]\n");
  auto& sky = comp<vg::SkyClock>("Ceu");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + " at " + std::to_string(c.speed));
    sky.hour = c.hour;
    sky.minutesPerSecond = c.speed;
    frames(c.frames);
    const std::string shown = sky.clock();
    if (c.shown) {
      EXPECT_EQ(shown, c.shown);
    }
    ASSERT_EQ(shown.size(), 5u) << shown;
    EXPECT_TRUE(shown[2] == ':' && shown.find('-') == std::string::npos) << shown;
    EXPECT_LT(std::stoi(shown.substr(0, 2)), 24) << shown;
    EXPECT_LT(std::stoi(shown.substr(3)), 60) << shown;
    EXPECT_TRUE(sky.hour >= 0 && sky.hour < 24) << sky.hour;
  }
}

TEST_F(SkyClockRain, AWeatherIndexOutsideTheListWrapsBothWays) {
  load("objects:\n  - name: Ceu\n    components: [{type: SkyClock, weatherDuration: 0, weatherIndex: -1}]\n");
  auto& sky = comp<vg::SkyClock>("Ceu");
  EXPECT_EQ(sky.weather(), "CHUVA PESADA");
  sky.weatherIndex = 6;
  EXPECT_EQ(sky.weather(), "CHUVA");
}

}  // namespace
}  // namespace vgtest
