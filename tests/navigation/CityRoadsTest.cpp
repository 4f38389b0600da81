// The default city's road graph: baked from its markers, and every waypoint reachable from
// every other despite the one-way streets, with every GPS destination beside a road.
#include <gtest/gtest.h>

#include <vector>

#include "app/session/Session.h"
#include "game/navigation/ExemploGPS.h"
#include "game/navigation/GPS.h"
#include "game/navigation/GpsBaking.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"

namespace {

// Starts a whole session on the Cidade scene for each test and checks the road graph held by its
// GPS component. The stored waypoints are compared with a fresh bake, the links are searched in
// both directions, and the destinations are measured against the nearest waypoint. The session has
// to be started before the GPS is looked up, and the plain gps pointer is of use only while that
// session lives.
class CityRoads : public ::testing::Test {
 protected:
  void SetUp() override {
    options.assets = VIAGORA_SOURCE_ASSETS;
    options.startScene = "Cidade";
    session = std::make_unique<app::Session>(options);
    session->start();
    gps = session->world().findObjectOfType<game::GPS>(true);
    ASSERT_NE(gps, nullptr);
  }
  app::SessionOptions options;
  std::unique_ptr<app::Session> session;
  game::GPS* gps = nullptr;
};

TEST_F(CityRoads, TheBakedWaypointsMatchTheMarkers) {
  const auto baked = game::bakeWaypoints(gps->gameObject());
  // Fatal, because the loop below indexes both lists with one counter. The comparisons there are
  // exact, so even a slightly moved marker calls for a new bake.
  ASSERT_EQ(baked.size(), gps->points.size()) << "run: viagora --bake-gps Cidade";
  for (std::size_t i = 0; i < baked.size(); ++i) {
    EXPECT_EQ(baked[i].neighbours, gps->points[i].neighbours) << "waypoint " << i << "; run: viagora --bake-gps Cidade";
    EXPECT_EQ(baked[i].position, gps->points[i].position) << "waypoint " << i;
    EXPECT_EQ(baked[i].weight, gps->points[i].weight) << "waypoint " << i;
  }
}

TEST_F(CityRoads, EveryWaypointReachesEveryOther) {
  const vg::WaypointGraph& g = gps->pontos;
  // The searches start at waypoint 0, so the graph must not be empty; the floor also stops a
  // nearly empty city from passing.
  ASSERT_GT(g.size(), 100u);
  // Forward from waypoint 0, and forward over the reversed links.
  std::vector<std::vector<int>> reverse(g.size());
  // A link from i to n is stored as n to i, so a search from 0 over these finds every waypoint
  // that can reach 0. If 0 reaches all and all reach 0, any pair is joined: 5 gets to 9 by way of
  // 0.
  for (std::size_t i = 0; i < g.size(); ++i)
    for (auto n : g.next(i)) reverse[n].push_back(static_cast<int>(i));
  auto reached = [&](auto&& nextOf) {
    std::vector<bool> seen(g.size());
    std::vector<int> todo{0};
    seen[0] = true;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      // Marking a waypoint as it is pushed means it is pushed only once, which ends the search on
      // a graph full of loops.
      for (auto n : nextOf(at))
        if (!seen[n]) seen[n] = true, todo.push_back(static_cast<int>(n));
    }
    return seen;
  };
  const auto forward = reached([&](int i) { return std::vector<std::uint32_t>(g.next(i).begin(), g.next(i).end()); });
  const auto backward = reached([&](int i) { return std::vector<std::uint32_t>(reverse[i].begin(), reverse[i].end()); });
  for (std::size_t i = 0; i < g.size(); ++i) {
    EXPECT_TRUE(forward[i]) << "waypoint " << i << " cannot be reached";
    EXPECT_TRUE(backward[i]) << "waypoint " << i << " is a dead end";
  }
}

TEST_F(CityRoads, EveryGpsDestinationAndTargetLiesBesideARoad) {
  std::vector<vg::GameObject*> places;
  for (vg::GameObject* d : session->world().findByPath("DestinosGPS")->children()) places.push_back(d);
  for (const auto& o : session->world().objects())
    if (auto* t = o->getComponent<game::ExemploGPS>(); t && t->destino) places.push_back(t->destino.get());
  ASSERT_GE(places.size(), 10u);
  for (vg::GameObject* p : places) {
    const vg::Vec3 at = p->transform().position();
    const vg::Vec3 nearest = gps->waypointPosition(gps->FindNearestPoint(at));
    // The distance is to a waypoint, not to the road between two: a place midway between waypoints
    // 80 apart is at least 40 from both and fails.
    EXPECT_LT((nearest - at).length(), 35) << p->path();
  }
}

}  // namespace
