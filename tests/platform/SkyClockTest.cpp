// The sky kit tells the front end how hard it rains.
#include "game/platform/sky/SkyClock.h"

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

}  // namespace
}  // namespace vgtest
