/*
 * Checks the player's car functions through what they leave behind: fuel and its saved value, HUD
 * texts, active objects, lights, reflections, traffic targets and the balance. A test usually
 * calls start(), changes an input such as fuel, speed or the clock text, runs a frame and reads
 * the result; button tests press and read at once. Tests that must alter the scene or its assets
 * before the first frame call load() themselves instead. Timed behaviour is counted in frames, 60
 * to the second.
 */
#include "tests/vehicles/CarFixture.h"

#include <limits>
#include <tuple>

#include "game/platform/audio/AudioSource.h"
#include "game/platform/traffic/Traffic.h"

using game::DataGame;

namespace {

class VehicleFunctionsTest : public cartest::CarFixture {};

TEST_F(VehicleFunctionsTest, AnUnsavedCarStartsWithAFullTankAndSavesOnItsPeriod) {
  scenes["Cidade"] = cartest::carScene();
  // A tank of 80 litres, to tell the capacity from the HUD's 100.
  scenes["Cidade"].replace(scenes["Cidade"].find("drag: 0"), 7, "drag: 0\n        fuelCapacity: 80\n        fuelLevel: 3");
  // With nothing saved, the level of 3 written in the scene gives way to the capacity of 80.
  // Loading alone must not write the key.
  load("Cidade");
  EXPECT_EQ(car().fuelLevel, 80.0f);
  EXPECT_FALSE(store.hasKey("Fuel"));
  // A value different from the starting 80 shows that the save takes the level at that moment. The
  // second round with 41 shows that the period repeats.
  car().fuelLevel = 42;
  frames(119);  // 1.98 s
  EXPECT_FALSE(store.hasKey("Fuel"));
  frames(1);
  EXPECT_EQ(store.getFloat("Fuel"), 42.0f);
  car().fuelLevel = 41;
  frames(120);
  EXPECT_EQ(store.getFloat("Fuel"), 41.0f);
}

TEST_F(VehicleFunctionsTest, ASavedLevelIsRestored) {
  // The value has to be in the store before the scene starts, since the level is restored at
  // start-up.
  store.setFloat("Fuel", 12.5f);
  start();
  EXPECT_EQ(car().fuelLevel, 12.5f);
  // Halves round up: 12.5 reads 13, where rounding to the nearest even number would give 12.
  EXPECT_EQ(get<vg::Text>("HUD/FuelText").text, "13 %");
}

// Each row holds the saved value, the level expected in the tank and the HUD text. The last row is
// the largest finite float, and 100.5 lies only just over the capacity.
TEST_F(VehicleFunctionsTest, ASavedLevelTheTankCannotHoldIsClampedWithAWarning) {
  // The HUD once showed "-9223372036854775808 %" for 1e38 and "-44 %" for -50.
  const std::tuple<float, float, const char*> cases[] = {
      {1e38f, 100.0f, "100 %"}, {-50.0f, 0.0f, "0 %"}, {100.5f, 100.0f, "100 %"}, {std::numeric_limits<float>::max(), 100.0f, "100 %"}};
  for (auto [saved, level, text] : cases) {
    SCOPED_TRACE(saved);
    // A fresh log for each row keeps earlier warnings out of the count, which must be exactly one.
    log = vg::Log();
    store.setFloat("Fuel", saved);
    start();
    frames(1);  // a second scene loads at the end of a frame
    EXPECT_EQ(car().fuelLevel, level);
    EXPECT_EQ(get<vg::Text>("HUD/FuelText").text, text);
    std::size_t warned = 0;
    for (const vg::Log::Line& line : log.lines())
      warned += line.level == vg::LogLevel::Warning && line.text.find("saved fuel \"Fuel\"") != std::string::npos;
    EXPECT_EQ(warned, 1u);
  }
}

TEST_F(VehicleFunctionsTest, TheEmergencyPanelShowsAtOneTenthOfALitre) {
  start();
  for (auto [level, shown] : {std::pair{0.11f, false}, {0.1f, true}, {0.0f, true}}) {
    // Hiding the panel before each level makes every row prove itself; otherwise the panel shown
    // at 0.1 would still be up at 0. The limit itself counts as empty enough.
    at("HUD/Emergency").setActive(false);
    car().fuelLevel = level;
    frames(1);
    EXPECT_EQ(active("HUD/Emergency"), shown) << level;
  }
  // Fuel from elsewhere does not hide it: only the two emergency handlers do.
  car().fuelLevel = 50;
  // The panel was left showing by the last row, and a tank of 50 does not take it away.
  frames(1);
  EXPECT_TRUE(active("HUD/Emergency"));
}

// Both handlers add 10 litres to what is there and hide the panel; only the paid one takes 500.
// The balance runs 0, -500, -1000 and then stays.
TEST_F(VehicleFunctionsTest, PaidEmergencyFuelChargesWithoutACheckAndTheAdvertOneIsFree) {
  start();
  car().fuelLevel = 0;
  frames(1);
  press("HUD/Paid");
  EXPECT_EQ(car().fuelLevel, 10.0f);
  EXPECT_EQ(DataGame::Result, -500.0f);
  EXPECT_FALSE(active("HUD/Emergency"));
  // Called directly with 10 litres already in the tank and a negative balance: neither stops the
  // sale.
  functions().CombustivelEmergencialVeiculoPago();
  EXPECT_EQ(car().fuelLevel, 20.0f);
  EXPECT_EQ(DataGame::Result, -1000.0f);
  car().fuelLevel = 0;
  frames(1);
  press("HUD/Advert");
  EXPECT_EQ(car().fuelLevel, 10.0f);
  EXPECT_EQ(DataGame::Result, -1000.0f);
  EXPECT_FALSE(active("HUD/Emergency"));
}

TEST_F(VehicleFunctionsTest, GettingOutIsOfferedUpToOneKilometrePerHour) {
  start();
  // The limit of 1 km/h is included. The closing 0.5 shows that the button comes back once the car
  // slows again.
  for (auto [kmh, shown] : {std::pair{0.0f, true}, {1.0f, true}, {1.01f, false}, {40.0f, false}, {0.5f, true}}) {
    setSpeed(kmh);
    frames(1);
    EXPECT_EQ(active("HUD/Out"), shown) << kmh << " km/h";
  }
}

TEST_F(VehicleFunctionsTest, TheLitHeadlightFollowsTheLightWithADeadBand) {
  start();
  // Intensity, then whether the lit model shows: between 0 and 0.1 it keeps its state.
  const std::pair<float, bool> steps[] = {{0, false}, {0.05f, false}, {0.1f, true}, {0.05f, true}, {0, false}, {0.05f, false}, {2, true}};
  // The order of the steps matters, because each one starts from the state the last one left: 0.05
  // gives false after 0 but true after 0.1.
  for (auto [intensity, shown] : steps) {
    get<vg::Light>("Car/Headlight").intensity = intensity;
    frames(1);
    EXPECT_EQ(active("Car/LitHeadlight"), shown) << intensity;
  }
}

TEST_F(VehicleFunctionsTest, FuelAndSpeedAreShownAsWholeNumbers) {
  start();
  // Only the text is rounded. The bar keeps the fraction, so 47.6 reads "48 %" but fills 0.476.
  const std::pair<float, const char*> fuel[] = {{47.6f, "48 %"}, {0.5f, "1 %"}, {0.4f, "0 %"}, {100, "100 %"}};
  for (auto [level, text] : fuel) {
    car().fuelLevel = level;
    frames(1);
    EXPECT_EQ(get<vg::Text>("HUD/FuelText").text, text);
    EXPECT_FLOAT_EQ(get<vg::Image>("HUD/FuelBar").fillAmount, level / 100);
    EXPECT_EQ(functions().CurrentFuel, level);
  }
  setSpeed(72.5f);
  frames(1);
  // All six speed texts get the same number, 72.5 rounded up to 73.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(get<vg::Text>("HUD/Speed" + std::to_string(i)).text, "73") << i;
  setSpeed(123.4f);
  frames(1);
  EXPECT_EQ(get<vg::Text>("HUD/Speed5").text, "123");
}

TEST_F(VehicleFunctionsTest, TheMusicButtonShowsWhileASoundSystemIsFitted) {
  start();
  EXPECT_FALSE(active("HUD/Music"));
  at("Car/Sound1").setActive(true);
  frames(1);
  EXPECT_TRUE(active("HUD/Music"));
  // One system is swapped for another within the same frame, so the button must depend on whether
  // one is fitted, not on which.
  at("Car/Sound1").setActive(false);
  at("Car/Sound3").setActive(true);
  frames(1);
  EXPECT_TRUE(active("HUD/Music"));
  at("Car/Sound3").setActive(false);
  frames(1);
  EXPECT_FALSE(active("HUD/Music"));
}

TEST_F(VehicleFunctionsTest, EveningAndMorningTurnTheReflectionsAndTheSunsShadows) {
  start();
  const char* probes[] = {"Car/Probe", "Sky/ProbeSchool", "Sky/ProbeBus", "Sky/ProbePolice", "Sky/ProbeTruck"};
  auto& sun = get<vg::Light>("Sky/Sun");
  auto& clock = get<vg::Text>("Sky/Clock");
  // Puts a known sky in place so that the evening check can tell it was not replaced.
  services.render.skybox = vg::Ref<vg::Material>(&get<vg::Material>("Assets/DaySky"));

  // One minute before the evening change nothing has been touched yet: the probes are still empty
  // and the sun's shadows soft.
  clock.text = "17:29";
  frames(1);
  for (const char* p : probes) EXPECT_EQ(get<vg::ReflectionProbe>(p).bakedTexture, "");
  EXPECT_EQ(sun.shadows, "soft");

  clock.text = "17:30";
  frames(1);
  for (const char* p : probes) EXPECT_EQ(get<vg::ReflectionProbe>(p).bakedTexture, "ceu_noite_cubo") << p;
  EXPECT_EQ(sun.shadows, "none");
  // Only the reflections and the shadows: the sky and the lights stay as they were.
  EXPECT_EQ(services.render.skybox.get(), &get<vg::Material>("Assets/DaySky"));
  EXPECT_TRUE(get<vg::Light>("Sky/DayLight").enabled());
  EXPECT_FALSE(active("Car/NightLights"));

  clock.text = "06:30";
  frames(1);
  for (const char* p : probes) EXPECT_EQ(get<vg::ReflectionProbe>(p).bakedTexture, "ceu_dia_cubo") << p;
  EXPECT_EQ(sun.shadows, "soft");
}

TEST_F(VehicleFunctionsTest, HeavyRainSwitchesTheNightLightsOn) {
  start();
  auto& weather = get<vg::Text>("Sky/Weather");
  // Ordinary rain comes first because its text is the beginning of the heavy one; a match on that
  // part alone would light the car too early.
  weather.text = "CHUVA";
  frames(1);
  EXPECT_FALSE(active("Car/NightLights"));
  weather.text = "CHUVA PESADA";
  frames(1);
  EXPECT_TRUE(active("Car/NightLights"));
  weather.text = "ENSOLARADO";
  frames(1);
  EXPECT_TRUE(active("Car/NightLights"));  // nothing here switches them off
}

TEST_F(VehicleFunctionsTest, ABoughtWheelSetHidesTheStandardWheelsForGood) {
  start();
  for (const char* set : {"Car/Sport1", "Car/Sport2", "Car/Orbital", "Car/Bbs"}) {
    // The standard wheels are switched on again for each set, so that each of the four sets has to
    // hide them by itself.
    for (int i = 0; i < 4; ++i) at("Car/Wheel" + std::to_string(i)).setActive(true);
    at(set).setActive(true);
    frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(active("Car/Wheel" + std::to_string(i))) << set;
    at(set).setActive(false);
  }
  // With every set off again, wheels switched on by hand stay on through the next frame, so the
  // hiding acts only while a set is active.
  for (int i = 0; i < 4; ++i) at("Car/Wheel" + std::to_string(i)).setActive(true);
  frames(1);
  EXPECT_TRUE(active("Car/Wheel0"));
}

TEST_F(VehicleFunctionsTest, StartUpCleansTheWheelsShowsTheSkinsForFiveSecondsAndEnablesMusic) {
  scenes["Cidade"] = cartest::carScene();
  load("Cidade");
  // These changes go between load and the first frame because start-up is what must undo them: the
  // image is enabled again, the paint returns to the standard shader and the dirty tyre is
  // cleaned.
  get<vg::Image>("HUD/MusicImage").setEnabled(false);
  get<vg::Material>("Assets/Paint").shader = "Mobile/Diffuse";
  get<vg::Material>("Assets/Tyre").mainTexture = "pneu_sujo";
  frames(1);
  EXPECT_TRUE(get<vg::Image>("HUD/MusicImage").enabled());
  EXPECT_EQ(get<vg::Material>("Assets/Paint").shader, "Standard");
  EXPECT_EQ(get<vg::Material>("Assets/Tyre").mainTexture, "clean");
  EXPECT_EQ(functions().MobileDiffuse, "Mobile/Diffuse");
  EXPECT_TRUE(active("Car/Skins"));
  frames(298);  // 4.98 s after the start
  EXPECT_TRUE(active("Car/Skins"));
  // 301 frames in all, one beyond the 300 that make five seconds.
  frames(2);
  EXPECT_FALSE(active("Car/Skins"));
}

TEST_F(VehicleFunctionsTest, GettingOutAndBackInMovesTheTrafficCameraAndThePlayer) {
  start();
  auto& manager = get<vg::TrafficManager>("Traffic");
  auto& traffic = get<vg::TrafficComponent>("Traffic");
  // The door is moved away from its scene position, so the character's x of 4 and z of 9 can only
  // come from the door.
  at("Car/Door").transform().setPosition({4, 0, 9});
  press("HUD/Out");
  EXPECT_EQ(manager.cameraTarget.get(), &at("Walker"));
  EXPECT_EQ(traffic.player.get(), &at("Walker"));
  EXPECT_TRUE(active("Walker"));
  EXPECT_TRUE(active("Car/FootHud"));
  EXPECT_FALSE(active("HUD/Controls"));
  EXPECT_FALSE(active("Car/Camera"));
  EXPECT_FALSE(get<vg::Renderer>("Car/Driver/Body").enabled());
  EXPECT_FLOAT_EQ(at("Walker").transform().position().x, 4);
  EXPECT_FLOAT_EQ(at("Walker").transform().position().z, 9);
  // The keys walk the character now, not the parked car.
  services.input.press(vg::Key::W);
  frames(30);
  // The same key is used on foot and at the wheel. Half a second of it must move the character and
  // leave the car at rest, then do the reverse once the player is back in.
  EXPECT_EQ(car().speed(), 0.0f);
  EXPECT_GT(at("Walker").transform().position().z, 9.5f);
  services.input.release(vg::Key::W);

  press("HUD/In");
  EXPECT_EQ(manager.cameraTarget.get(), &at("Car"));
  EXPECT_EQ(traffic.player.get(), &at("Car"));
  EXPECT_FALSE(active("Walker"));
  EXPECT_TRUE(active("HUD/Controls"));
  EXPECT_TRUE(active("Car/Camera"));
  EXPECT_TRUE(get<vg::Renderer>("Car/Driver/Body").enabled());
  services.input.press(vg::Key::W);
  frames(30);
  EXPECT_GT(car().speed(), 1.0f);
}

TEST_F(VehicleFunctionsTest, ADisabledTrafficManagerKeepsItsTargetButThePlayerMoves) {
  start();
  auto& manager = get<vg::TrafficManager>("Traffic");
  // Both components sit on the same object, yet only the manager's being disabled matters: its
  // target stays unset while the other component still receives the character.
  manager.setEnabled(false);
  press("HUD/Out");
  EXPECT_FALSE(manager.cameraTarget);
  EXPECT_EQ(get<vg::TrafficComponent>("Traffic").player.get(), &at("Walker"));
}

TEST_F(VehicleFunctionsTest, DayAndNightLooks) {
  start();
  press("HUD/Night");
  // Held by reference, so the checks after the second press read the new settings.
  const vg::RenderSettings& r = services.render;
  EXPECT_EQ(r.skybox.get(), &get<vg::Material>("Assets/NightSky"));
  EXPECT_EQ(r.fogColor, (vg::Color{0.1f, 0.1f, 0.2f, 1}));
  EXPECT_EQ(r.fogMode, "exponential");
  EXPECT_FLOAT_EQ(r.fogDensity, 0.004f);
  // The ambient colours are byte values divided by 255, and their alpha is 0, not 1, which the
  // comparison includes.
  EXPECT_EQ(r.ambientLight, (vg::Color{68 / 255.0f, 68 / 255.0f, 68 / 255.0f, 0}));
  EXPECT_FALSE(get<vg::Light>("Sky/DayLight").enabled());
  EXPECT_TRUE(get<vg::Light>("Sky/NightLight").enabled());
  EXPECT_TRUE(active("Car/NightLights"));
  EXPECT_FALSE(active("Sky/DaySound"));
  EXPECT_TRUE(active("Sky/NightSound"));
  EXPECT_EQ(get<vg::ReflectionProbe>("Sky/ProbeTruck").bakedTexture, "ceu_noite_cubo");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(get<vg::Image>("HUD/Icon" + std::to_string(i)).color, (vg::Color{1, 1, 1, 1}));

  // Day has to reverse what night switched, lights and sounds included, and turns the icons from
  // white to black.
  press("HUD/Day");
  EXPECT_EQ(r.skybox.get(), &get<vg::Material>("Assets/DaySky"));
  EXPECT_EQ(r.fogColor, (vg::Color{0.7f, 0.8f, 0.9f, 1}));
  EXPECT_FLOAT_EQ(r.fogDensity, 0.002f);
  EXPECT_EQ(r.ambientLight, (vg::Color{183 / 255.0f, 151 / 255.0f, 141 / 255.0f, 0}));
  EXPECT_TRUE(get<vg::Light>("Sky/DayLight").enabled());
  EXPECT_FALSE(get<vg::Light>("Sky/NightLight").enabled());
  EXPECT_FALSE(active("Car/NightLights"));
  EXPECT_TRUE(active("Sky/DaySound"));
  EXPECT_FALSE(active("Sky/NightSound"));
  EXPECT_EQ(get<vg::ReflectionProbe>("Car/Probe").bakedTexture, "ceu_dia_cubo");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(get<vg::Image>("HUD/Icon" + std::to_string(i)).color, (vg::Color{0, 0, 0, 1}));
}

TEST_F(VehicleFunctionsTest, TheSmallButtons) {
  start();
  press("HUD/Gps");
  EXPECT_TRUE(active("HUD/Map"));
  EXPECT_TRUE(active("MapCamera"));
  EXPECT_FLOAT_EQ(at("MapCamera").transform().position().y, 300);
  press("HUD/Windows");
  EXPECT_TRUE(active("Car/Open"));
  EXPECT_FALSE(active("Car/Closed"));
  // Windows and driver are toggles: the second press brings back the first state.
  press("HUD/Windows");
  EXPECT_FALSE(active("Car/Open"));
  EXPECT_TRUE(active("Car/Closed"));
  // Two presses in a row must count as two plays, even with no frame between them.
  press("HUD/HornButton");
  press("HUD/HornButton");
  EXPECT_EQ(get<vg::AudioSource>("Car/Horn").timesPlayed(), 2);
  press("HUD/Climate");
  EXPECT_TRUE(active("HUD/ClimatePanel"));
  press("HUD/Driver");
  EXPECT_FALSE(active("Car/Driver"));
  press("HUD/Driver");
  EXPECT_TRUE(active("Car/Driver"));
}

TEST_F(VehicleFunctionsTest, TheWorkshopOpensFromItsPrompt) {
  start();
  press("HUD/ShopEnter");
  EXPECT_FALSE(active("HUD/ShopPrompt"));
  EXPECT_FALSE(active("Car/ShopIcon"));
  EXPECT_FALSE(active("Car/Camera"));
  EXPECT_FALSE(active("HUD/Controls"));
  EXPECT_TRUE(active("Car/ShopCamera"));
  EXPECT_TRUE(active("Car/ShopPerson"));
  EXPECT_TRUE(active("Car/Shop"));
  // Only the driver's renderer is checked here, as when getting out; the driver button instead
  // switches the whole object.
  EXPECT_FALSE(get<vg::Renderer>("Car/Driver/Body").enabled());
}

TEST_F(VehicleFunctionsTest, APeriodOfNoSecondsIsRefusedWithAnError) {
  scenes["Cidade"] = cartest::carScene();
  // The 18 is the length of the text replaced, so both must change together. With a period of 0
  // the fault is logged during loading, and ten seconds of frames, five ordinary periods, save
  // nothing.
  scenes["Cidade"].replace(scenes["Cidade"].find("TempoParaSalvar: 2"), 18, "TempoParaSalvar: 0");
  load("Cidade");
  EXPECT_TRUE(log.contains("TempoParaSalvar is 0"));
  frames(600);
  EXPECT_FALSE(store.hasKey("Fuel"));
}

}  // namespace
