// Every start place of the city puts the car on a road lane, facing the way the lane runs:
// checked against the road graph the GPS routes over, by pressing each start button.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/session/Session.h"
#include "game/navigation/GPS.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/Widgets.h"
#include "game/vehicles/SpawnInicial.h"
#include "tests/support/CitySession.h"

namespace {

constexpr float kRoadHalfWidth = 5;  // the roads are 10 m wide, two lanes
constexpr float kLaneOffset = 2.5f;  // the middle of the right-hand lane, as the traffic drives
constexpr float kLaneSlack = 1.5f;   // how far from the middle of its lane the car may stand
// The garage's heading is 17 degrees off its avenue's: the car stands aslant in its lane.
constexpr float kHeadingSlackDegrees = 20;

struct LaneFit {
  bool fits = false;
  std::string nearest;  // the best link found, in words
};

// Whether a car at `at` heading along `forward` stands on some link of the graph going its
// way: within the road, in the right-hand lane of a two-way road, and away from neither end
// of the link by more than the road's width.
LaneFit fitLane(const vg::WaypointGraph& g, vg::Vec3 at, vg::Vec3 forward) {
  LaneFit fit;
  float bestDistance = 1e9f;
  const float cosSlack = std::cos(kHeadingSlackDegrees * 3.14159265f / 180);
  for (std::size_t a = 0; a < g.size(); ++a)
    for (std::uint32_t b : g.next(a)) {
      const vg::Vec3 A = g.positions[a], B = g.positions[b];
      const float dx = B.x - A.x, dz = B.z - A.z, length = std::hypot(dx, dz);
      if (length <= 0) continue;
      const float ux = dx / length, uz = dz / length;
      const float along = (at.x - A.x) * ux + (at.z - A.z) * uz;
      const float right = (at.x - A.x) * uz - (at.z - A.z) * ux;  // + to the right of a → b
      if (along < 0 || along > length) continue;
      bool twoWay = false;
      for (std::uint32_t back : g.next(b)) twoWay |= back == a;
      const float laneMiddle = twoWay ? kLaneOffset : 0;
      const float offLane = std::abs(right - laneMiddle);
      const bool facing = ux * forward.x + uz * forward.z >= cosSlack;
      if (offLane < bestDistance) {
        bestDistance = offLane;
        std::ostringstream s;
        s << "link (" << A.x << ", " << A.z << ") -> (" << B.x << ", " << B.z << ")" << (twoWay ? " two-way" : " one-way")
          << ", " << offLane << " m from its lane's middle, " << (facing ? "facing along it" : "not facing along it");
        fit.nearest = s.str();
      }
      if (facing && offLane <= kLaneSlack && std::abs(right) <= kRoadHalfWidth) fit.fits = true;
    }
  return fit;
}

TEST(StartPlaces, EachPutsTheCarOnARoadLaneFacingAlongIt) {
  app::Session session(cityOptions());
  session.start();
  session.frame(1 / 60.0f);
  vg::World& world = session.world();
  vg::GameObject* gps = world.findByPath("GPS");
  vg::GameObject* screen = world.findByPath("TelaSpawn");
  vg::GameObject* car = world.findByPath("CarroJogador");
  ASSERT_TRUE(gps && screen && car);
  const vg::WaypointGraph* graph = gps->getComponent<game::GPS>()->roadGraph();
  ASSERT_TRUE(graph && !graph->empty());
  int checked = 0;
  for (const auto& place : game::SpawnInicial::places()) {
    screen->setActive(true);
    vg::GameObject* button = world.findByPath(std::string("TelaSpawn/") + place.button);
    ASSERT_NE(button, nullptr) << place.button;
    ASSERT_TRUE(button->getComponent<vg::Button>()->press()) << place.button;
    session.frame(1 / 60.0f);
    const vg::Vec3 at = car->transform().position();
    const LaneFit fit = fitLane(*graph, at, car->transform().forward());
    EXPECT_TRUE(fit.fits) << place.button << " puts the car at (" << at.x << ", " << at.z << "), heading "
                          << place.heading << "; nearest: " << fit.nearest;
    ++checked;
  }
  EXPECT_EQ(checked, game::SpawnInicial::kPlaces);
}

// The check itself: a car across the road or beside it does not pass.
TEST(StartPlaces, ACarAcrossTheRoadOrBesideItIsNoFit) {
  vg::WaypointGraph g;
  g.clear();
  const int toB[] = {1}, toA[] = {0};
  g.addWaypoint({0, 0, 0}, 0, toB);
  g.addWaypoint({100, 0, 0}, 0, toA);
  // Eastbound on the two-way road: the right-hand lane is south of the centre line.
  EXPECT_TRUE(fitLane(g, {50, 0, -2.5f}, {1, 0, 0}).fits);
  EXPECT_FALSE(fitLane(g, {50, 0, 2.5f}, {1, 0, 0}).fits) << "the oncoming lane";
  EXPECT_FALSE(fitLane(g, {50, 0, -2.5f}, {0, 0, 1}).fits) << "across the road";
  EXPECT_FALSE(fitLane(g, {50, 0, -12}, {1, 0, 0}).fits) << "beside the road";
  EXPECT_FALSE(fitLane(g, {150, 0, -2.5f}, {1, 0, 0}).fits) << "past its end";
}

}  // namespace
