// What the map draws from the scene: roads from any road network's waypoint links, the GPS
// view through its map camera, the marked icons and labels, and the sky's night and rain.
#include <cmath>

#include "app/window/GpsView.h"
#include "app/window/MapFootprints.h"
#include "app/window/RoadDrawing.h"
#include "app/window/SkyDrawing.h"
#include "app/window/WorldDrawing.h"
#include "WindowFixture.h"
#include "game/platform/GameObject.h"
#include "game/platform/render/Camera.h"
#include "game/platform/render/MapIcon.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/sky/SkyClock.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/vehicle/VehicleController.h"

namespace {

// A road network of its own, as the GPS is one.
class TestRoads : public vg::Component, public vg::RoadNetwork {
  VG_COMPONENT(TestRoads)
 public:
  vg::WaypointGraph graph;
  bool built = true;
  const vg::WaypointGraph* roadGraph() const override { return built ? &graph : nullptr; }
};

// Three waypoints along a street: 0 <-> 1 two-way, 1 -> 2 one-way.
vg::WaypointGraph street() {
  vg::WaypointGraph g;
  g.clear();
  const int from0[] = {1}, from1[] = {0, 2};
  g.addWaypoint({0, 0, 0}, 1, from0);
  g.addWaypoint({10, 0, 0}, 1, from1);
  g.addWaypoint({20, 0, 0}, 1, {});
  return g;
}

TEST(RoadSegments, ALinkAndItsReverseAreOneTwoWayStretch) {
  const auto segments = app::roadSegments(street());
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_FALSE(segments[0].oneWay);
  EXPECT_FLOAT_EQ(segments[0].from.x, 0);
  EXPECT_FLOAT_EQ(segments[0].to.x, 10);
  EXPECT_TRUE(segments[1].oneWay);
  EXPECT_FLOAT_EQ(segments[1].from.x, 10) << "a one-way stretch runs the way its link does";
  EXPECT_FLOAT_EQ(segments[1].to.x, 20);
}

TEST(RoadSegments, AGraphNotBuiltOrWithBadLinksDrawsNothingWrong) {
  EXPECT_TRUE(app::roadSegments(vg::WaypointGraph{}).empty());
  vg::WaypointGraph g;
  g.clear();
  const int links[] = {0, 7};  // to itself and to a waypoint that is not there
  g.addWaypoint({0, 0, 0}, 1, links);
  EXPECT_TRUE(app::roadSegments(g).empty());
}

class MapLayers : public WindowFixture {};

TEST_F(MapLayers, RoadsComeFromEveryLiveBuiltNetwork) {
  load("objects:\n  - name: Nada\n");
  EXPECT_TRUE(app::roadNetworks(world).empty());
  vg::GameObject& gps = world.createObject("GPS");
  auto& roads = gps.addComponent<TestRoads>();
  roads.graph = street();
  ASSERT_EQ(app::roadNetworks(world).size(), 1u);
  EXPECT_EQ(app::roadNetworks(world)[0], &roads.graph);
  roads.built = false;
  EXPECT_TRUE(app::roadNetworks(world).empty()) << "not built yet";
  roads.built = true;
  gps.setActive(false);
  EXPECT_TRUE(app::roadNetworks(world).empty()) << "out of the scene";
}

TEST_F(MapLayers, TheGpsViewLooksThroughTheLiveMapCamera) {
  load(R"(objects:
  - name: Perseguidora
    position: [0, 10, 0]
    components: [{type: Camera}]
  - name: Vista
    active: false
    position: [20, 300, 34]
    rotation: [90, 0, 0]
    components: [{type: Camera, role: map, fieldOfView: 90}]
)");
  EXPECT_FALSE(app::gpsView(world, 1280, 720)) << "the player's camera is no map";
  at("Vista").setActive(true);
  at("Vista").getComponent<vg::Camera>()->setEnabled(false);
  EXPECT_FALSE(app::gpsView(world, 1280, 720)) << "a switched-off camera shows nothing";
  at("Vista").getComponent<vg::Camera>()->setEnabled(true);
  const auto view = app::gpsView(world, 1280, 720);
  ASSERT_TRUE(view);
  // The camera's ground point is the middle of the window; 300 up it sees 600 m top to bottom.
  EXPECT_FLOAT_EQ(view->toScreen({20, 0, 34}).x, 640);
  EXPECT_FLOAT_EQ(view->toScreen({20, 0, 34}).y, 360);
  EXPECT_NEAR(view->pixelsPerMetre(), 720.0f / 600.0f, 1e-4f);
  // Its x and z pan the map, its height zooms it.
  at("Vista").transform().setPosition({120, 150, 34});
  EXPECT_FLOAT_EQ(app::gpsView(world, 1280, 720)->toScreen({120, 0, 34}).x, 640);
  EXPECT_NEAR(app::gpsView(world, 1280, 720)->pixelsPerMetre(), 720.0f / 300.0f, 1e-4f);
  // A narrower field of view sees less of the city from the same height.
  at("Vista").getComponent<vg::Camera>()->fieldOfView = 60;
  EXPECT_NEAR(app::gpsView(world, 1280, 720)->pixelsPerMetre(), 720.0f / (2 * 150 * std::tan(30 * 3.14159265f / 180)),
              1e-3f);
  at("Vista").setActive(false);
  EXPECT_FALSE(app::gpsView(world, 1280, 720));
}

// A showroom's camera, live while its showroom is open, puts the map close over it; the GPS
// view is not what it is (no legend, no GPS panning).
TEST_F(MapLayers, AnOpenShowroomIsSeenCloseUp) {
  load(R"(objects:
  - name: Loja
    active: false
    children:
      - name: Camera
        position: [80, 2.5, -67]
        components: [{type: Camera, role: showroom}]
)");
  EXPECT_FALSE(app::showroomView(world, 1280, 720)) << "the showroom is shut";
  at("Loja").setActive(true);
  const auto view = app::showroomView(world, 1280, 720);
  ASSERT_TRUE(view);
  EXPECT_FALSE(app::gpsView(world, 1280, 720));
  EXPECT_FLOAT_EQ(view->toScreen({80, 0, -67}).x, 640);
  EXPECT_FLOAT_EQ(view->toScreen({80, 0, -67}).y, 360);
  EXPECT_FLOAT_EQ(view->pixelsPerMetre(), app::kShowroomPixelsPerMetre);
  // The car on show 7 metres ahead lies above the middle, inside the window.
  EXPECT_NEAR(view->toScreen({80, 0, -60}).y, 360 - 7 * app::kShowroomPixelsPerMetre, 1e-3f);
  EXPECT_NEAR(app::showroomView(world, 960, 540)->pixelsPerMetre(), app::kShowroomPixelsPerMetre * 0.75f, 1e-4f)
      << "the same part of the showroom on a smaller window";
}

TEST_F(MapLayers, IconsAndLabelsAreTheMarkedObjects) {
  load(R"(objects:
  - name: Banco
    position: [10, 0, 10]
    components: [{type: MapLabel}]
    children:
      - name: Icone
        components: [{type: MapIcon}]
      - name: Porta
  - name: IconeSemMarca
    position: [5, 0, 5]
  - name: Seta
    components: [{type: MapIcon, shape: arrow}]
)");
  EXPECT_TRUE(app::isMapIcon(at("Banco/Icone")));
  EXPECT_TRUE(app::isMapIcon(at("Seta")));
  EXPECT_FALSE(app::isMapIcon(at("IconeSemMarca"))) << "a name is no marker";
  EXPECT_FALSE(app::isMapIcon(at("Banco")));
  EXPECT_TRUE(at("Seta").getComponent<vg::MapIcon>()->isArrow());
  EXPECT_FALSE(at("Banco/Icone").getComponent<vg::MapIcon>()->isArrow());
}

TEST_F(MapLayers, FiguresAreTheCitysPeopleNotThoseSeatedInVehicles) {
  load(R"(objects:
  - name: Esperando
    components: [{type: Renderer, mesh: person}]
  - name: Caixa
    components: [{type: Renderer, mesh: box}]
  - name: Escondido
    components: [{type: Renderer, mesh: person, enabled: false}]
  - name: Onibus
    components: [{type: VehicleController}]
    children:
      - name: Sentado
        components: [{type: Renderer, mesh: person}]
)");
  EXPECT_TRUE(app::isFigure(at("Esperando")));
  EXPECT_FALSE(app::isFigure(at("Caixa")));
  EXPECT_FALSE(app::isFigure(at("Escondido"))) << "a body not drawn is no one";
  EXPECT_FALSE(app::isFigure(at("Onibus/Sentado"))) << "the vehicle is drawn, not who sits in it";
}

TEST_F(MapLayers, NightFollowsTheSunAndTheLook) {
  load(R"(objects:
  - name: Ceu
    components: [{type: SkyClock, sun: Ceu/Sol, weatherDuration: 0}]
    children:
      - name: Sol
        components: [{type: Light}]
)");
  world.frame(1.0f / 60.0f);
  auto* sky = at("Ceu").getComponent<vg::SkyClock>();
  vg::RenderSettings day;
  day.ambientLight = {183 / 255.0f, 151 / 255.0f, 141 / 255.0f, 0};
  vg::RenderSettings night;
  night.ambientLight = {68 / 255.0f, 68 / 255.0f, 68 / 255.0f, 0};

  vg::RenderSettings engineDefault;
  for (const char* dayTime : {"08:00", "12:00", "17:00"}) {
    sky->SetTime(dayTime);
    EXPECT_FLOAT_EQ(app::skyLook(world, day).darkness, 0) << dayTime << " in the day look";
    EXPECT_FLOAT_EQ(app::skyLook(world, engineDefault).darkness, 0) << dayTime << " before any look was chosen";
  }
  EXPECT_FLOAT_EQ(app::skyLook(world, night).darkness, 1) << "the night button shows at noon too";
  sky->SetTime("18:00");
  const float dusk = app::skyLook(world, day).darkness;
  EXPECT_GT(dusk, 0);
  EXPECT_LT(dusk, 1);
  sky->SetTime("23:00");
  EXPECT_FLOAT_EQ(app::skyLook(world, day).darkness, 1) << "the sun is down, whatever the look";

  EXPECT_EQ(app::skyLook(world, day).rain, vg::Rain::None);
  sky->SetWeather("CHUVA PESADA");
  EXPECT_EQ(app::skyLook(world, day).rain, vg::Rain::Heavy);
}

TEST_F(MapLayers, TheOwnCarAndTheTrafficAreDrawnAsVehicles) {
  load("objects:\n  - name: Nada\n");
  vg::GameObject& car = world.createObject("Carro");
  car.addComponent<vg::VehicleController>();
  vg::GameObject& traffic = world.createObject("Trafego");
  traffic.addComponent<vg::TrafficCar>();
  EXPECT_TRUE(app::isVehicle(car));
  EXPECT_TRUE(app::isVehicle(traffic));
  EXPECT_FALSE(app::isVehicle(world.createObject("Poste")));
  // A car on show is a body of the car mesh; a box is no car.
  vg::GameObject& shown = world.createObject("Vitrine");
  auto& body = shown.addComponent<vg::Renderer>();
  EXPECT_FALSE(app::isVehicle(shown));
  body.mesh = "car";
  EXPECT_TRUE(app::isVehicle(shown));
  // The player's car is told by the tag on its body, parked or driven.
  EXPECT_FALSE(app::isPlayersVehicle(car));
  world.createObject("Colisor", &car).setTag("Player");
  EXPECT_TRUE(app::isPlayersVehicle(car));
  EXPECT_FALSE(app::isPlayersVehicle(traffic));
}

// Buildings are the solid colliders that are nobody's body; a fuel station is the trigger a
// fuel icon stands in (an icon with no trigger under it, a station still to come, makes
// none); the other triggers stay faint.
TEST_F(MapLayers, BuildingsAndFuelStationsAreWhatStandsThere) {
  load(R"(objects:
  - name: Predio
    scale: [8, 5, 8]
    components: [{type: Collider}]
  - name: Posto
    position: [30, 0, 0]
    components: [{type: Collider, isTrigger: true, size: [10, 4, 10]}]
  - name: IconePosto
    position: [31, 6, 2]
    components: [{type: MapIcon, kind: fuel}]
  - name: IconePostoFuturo
    position: [90, 6, 0]
    components: [{type: MapIcon, kind: fuel}]
  - name: Loja
    position: [60, 0, 0]
    components: [{type: Collider, isTrigger: true, size: [10, 4, 10]}]
    children:
      - name: Icone
        components: [{type: MapIcon, kind: shop}]
  - name: Carro
    position: [0, 0, 30]
    components: [{type: VehicleController}]
    children:
      - name: Colisor
        components: [{type: Collider, size: [2, 2, 4]}]
)");
  using Kind = app::MapFootprint::Kind;
  std::vector<std::pair<std::string, Kind>> seen;
  for (const app::MapFootprint& f : app::mapFootprints(world)) seen.emplace_back(f.collider->gameObject().name(), f.kind);
  const std::vector<std::pair<std::string, Kind>> expected = {
      {"Loja", Kind::Trigger}, {"Posto", Kind::FuelStation}, {"Predio", Kind::Building}};
  EXPECT_EQ(seen, expected) << "drawn faint first, the car's body not at all";

  // Close up a footprint is its bounds; zoomed far out a building keeps a few pixels across.
  const app::MapFootprint building{Kind::Building, at("Predio").getComponent<vg::Collider>()};
  app::TopDownCamera camera;
  camera.setViewport(1280, 720);
  camera.centreOn({0, 0, 0});
  camera.setPixelsPerMetre(10);
  vg::PixelRect r = app::footprintRect(building, camera);
  EXPECT_NEAR(r.right - r.left, 80, 1e-3f);
  EXPECT_NEAR(r.bottom - r.top, 80, 1e-3f);
  EXPECT_NEAR((r.left + r.right) * 0.5f, 640, 1e-3f);
  camera.setPixelsPerMetre(0.5f);
  r = app::footprintRect(building, camera);
  EXPECT_GE(r.right - r.left, 4.9f);
  EXPECT_GE(r.bottom - r.top, 4.9f);
  EXPECT_NEAR((r.top + r.bottom) * 0.5f, 360, 1e-3f) << "grown about its middle";
}

}  // namespace
