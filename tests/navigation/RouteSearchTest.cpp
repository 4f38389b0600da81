// The route search against the plain procedure it must equal, and the cases that decide
// which route a player sees.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/navigation/RouteSearch.h"
#include "tests/navigation/LiteralRouteSearch.h"

namespace {

struct Waypoint {
  vg::Vec3 position;
  std::vector<int> next;
  int weight = 0;
};

vg::WaypointGraph graphOf(const std::vector<Waypoint>& waypoints) {
  vg::WaypointGraph g;
  g.clear();
  for (const Waypoint& w : waypoints) g.addWaypoint(w.position, w.weight, w.next);
  return g;
}

std::vector<int> routeOf(const vg::WaypointGraph& g, int from, int to) {
  game::RouteSearch search;
  std::vector<int> route;
  search.find(g, from, to, route);
  return route;
}

using Route = std::vector<int>;

TEST(RouteCost, SquaredDistanceIsTruncatedAndSaturates) {
  EXPECT_EQ(game::squaredDistanceCost({0, 0, 0}, {1.5f, 0, 0}), 2);  // 2.25
  EXPECT_EQ(game::squaredDistanceCost({0, 0, 0}, {1, 2, 2}), 9);
  EXPECT_EQ(game::squaredDistanceCost({0, 0, 0}, {0.9f, 0, 0}), 0);
  EXPECT_EQ(game::squaredDistanceCost({0, 0, 0}, {1e5f, 0, 0}), 2147483647);
}

TEST(RouteSearch, EqualCostsExpandTheWaypointListedFirst) {
  // Two mirror-image ways from 0 to 3; the start lists 1 first in one graph, 2 in the other.
  const vg::Vec3 start{0, 0, 0}, up{10, 0, 10}, down{10, 0, -10}, goal{20, 0, 0};
  EXPECT_EQ(routeOf(graphOf({{start, {1, 2}}, {up, {3}}, {down, {3}}, {goal, {}}}), 0, 3), (Route{0, 1, 3}));
  EXPECT_EQ(routeOf(graphOf({{start, {2, 1}}, {up, {3}}, {down, {3}}, {goal, {}}}), 0, 3), (Route{0, 2, 3}));
}

TEST(RouteSearch, AHeavyWaypointWaitsAndIsStillTakenWhenItIsTheOnlyWay) {
  // Through 1 is cheaper, but its weight lets the goal be taken through 2 first.
  const auto g = graphOf({{{0, 0, 0}, {1, 2}}, {{5, 0, 0}, {3}, 1000}, {{5, 0, 3}, {3}}, {{10, 0, 0}, {}}});
  EXPECT_EQ(routeOf(g, 0, 3), (Route{0, 2, 3}));
  const auto only = graphOf({{{0, 0, 0}, {1}}, {{5, 0, 0}, {2}, 2000000000}, {{10, 0, 0}, {}}});
  EXPECT_EQ(routeOf(only, 0, 2), (Route{0, 1, 2}));
}

TEST(RouteSearch, OneWayLinksAndUnreachableGoalsLeaveTheRouteAsItWas) {
  const auto g = graphOf({{{0, 0, 0}, {1}}, {{10, 0, 0}, {}}});
  EXPECT_EQ(routeOf(g, 0, 1), (Route{0, 1}));
  game::RouteSearch search;
  Route route{7, 7};
  EXPECT_FALSE(search.find(g, 1, 0, route));
  EXPECT_EQ(route, (Route{7, 7}));
  EXPECT_FALSE(search.find(g, 0, 5, route));  // not a waypoint
  EXPECT_EQ(route, (Route{7, 7}));
}

TEST(RouteSearch, StartAtTheGoalIsAOneWaypointRoute) {
  const auto g = graphOf({{{0, 0, 0}, {1}}, {{10, 0, 0}, {0}}});
  EXPECT_EQ(routeOf(g, 1, 1), (Route{1}));
}

TEST(RouteSearch, AHeavyStartFarFromTheGoalStillRoutes) {
  // The start's estimate saturates at the 32-bit maximum; its weight on top must not wrap.
  const auto g = graphOf({{{0, 0, 0}, {1}, 2000000000}, {{1e5f, 0, 0}, {}}});
  EXPECT_EQ(routeOf(g, 0, 1), (Route{0, 1}));
}

// Graphs that provoke ties: positions on a coarse grid, duplicate and self links, weights
// from none to huge; many queries each, including unreachable goals.
vg::WaypointGraph randomGraph(std::mt19937& rng, int n, int grid, int linksPerNode, int maxWeight) {
  std::uniform_int_distribution<int> coord(0, grid);
  std::uniform_int_distribution<int> node(0, n - 1);
  std::uniform_int_distribution<int> links(0, linksPerNode);
  std::uniform_int_distribution<int> weightKind(0, 9);
  std::uniform_int_distribution<int> weight(0, maxWeight);
  std::vector<Waypoint> w(static_cast<std::size_t>(n));
  for (Waypoint& p : w) {
    p.position = {static_cast<float>(coord(rng)) * 10, static_cast<float>(coord(rng) % 2), static_cast<float>(coord(rng)) * 10};
    const int k = links(rng);
    for (int i = 0; i < k; ++i) p.next.push_back(node(rng));
    const int kind = weightKind(rng);
    p.weight = kind < 6 ? 0 : kind < 9 ? weight(rng) : 2000000000;
  }
  return graphOf(w);
}

TEST(RouteSearch, AgreesWithThePlainProcedureOnRandomGraphs) {
  std::mt19937 rng(20261223);
  game::RouteSearch fast;
  gps_test::LiteralRouteSearch literal;
  struct Shape {
    int minNodes, maxNodes, grid, links, maxWeight, graphs;
  };
  const Shape shapes[] = {
      {1, 8, 2, 3, 0, 400},        // tiny graphs, nearly everything ties
      {5, 20, 3, 4, 50, 400},      // small graphs with light weights
      {20, 120, 12, 3, 5000, 150}, // larger, sparse: many unreachable goals
      {50, 200, 40, 6, 100000, 60},
  };
  int compared = 0, found = 0;
  for (const Shape& s : shapes) {
    std::uniform_int_distribution<int> size(s.minNodes, s.maxNodes);
    for (int gi = 0; gi < s.graphs; ++gi) {
      const int n = size(rng);
      const auto g = randomGraph(rng, n, s.grid, s.links, s.maxWeight);
      std::uniform_int_distribution<int> node(0, n - 1);
      for (int q = 0; q < 12; ++q) {
        const int from = node(rng), to = node(rng);
        Route a{-1}, b{-1};  // a route left as it was must be left the same way by both
        const bool fa = fast.find(g, from, to, a);
        const bool fb = literal.find(g, from, to, b);
        ASSERT_EQ(fa, fb) << "graph " << gi << " of " << n << " waypoints, " << from << " -> " << to;
        ASSERT_EQ(a, b) << "graph " << gi << " of " << n << " waypoints, " << from << " -> " << to;
        ++compared;
        found += fa;
      }
    }
  }
  // The generator must really produce both outcomes, or the comparison proves little.
  EXPECT_GT(found, compared / 4);
  EXPECT_LT(found, compared);
}

TEST(RouteSearch, AgreesOnRoadGridsWithOneWayStreets) {
  // A grid of two-way streets with every third street one-way, like the city's roads.
  std::mt19937 rng(7);
  const int side = 30;
  std::vector<Waypoint> w(side * side);
  auto id = [&](int x, int z) { return z * side + x; };
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      w[id(x, z)].position = {x * 40.0f, 0, z * 40.0f};
      if (x + 1 < side) {
        w[id(x, z)].next.push_back(id(x + 1, z));
        if (z % 3 != 0) w[id(x + 1, z)].next.push_back(id(x, z));
      }
      if (z + 1 < side) {
        w[id(x, z)].next.push_back(id(x, z + 1));
        if (x % 3 != 0) w[id(x, z + 1)].next.push_back(id(x, z));
      }
    }
  const auto g = graphOf(w);
  game::RouteSearch fast;
  gps_test::LiteralRouteSearch literal;
  std::uniform_int_distribution<int> node(0, side * side - 1);
  for (int q = 0; q < 40; ++q) {
    const int from = node(rng), to = node(rng);
    Route a, b;
    ASSERT_EQ(fast.find(g, from, to, a), literal.find(g, from, to, b));
    ASSERT_EQ(a, b) << from << " -> " << to;
  }
}

}  // namespace
