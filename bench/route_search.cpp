// The GPS's route search: the fast search and the plain procedure it must equal, side by
// side, on the default city's road graph and on road-like grids of 1,000 to 100,000
// waypoints (every third street and avenue one-way). Each iteration answers one of a fixed
// set of seeded random queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "app/session/Session.h"
#include "game/navigation/GPS.h"
#include "game/navigation/RouteSearch.h"
#include "game/platform/World.h"
#include "tests/navigation/LiteralRouteSearch.h"

namespace {

// Builds a square grid, so the count is rounded to a square: 1,000 gives 32 × 32 = 1,024 waypoints
// and 100,000 gives 316 × 316 = 99,856. The fixed seed makes the same grid on every run.
vg::WaypointGraph roadGrid(int waypoints) {
  const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(waypoints))));
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> jitter(-6, 6);  // streets that are not ruler-straight
  std::vector<vg::Vec3> positions;
  std::vector<std::vector<int>> next(static_cast<std::size_t>(side * side));
  auto id = [&](int x, int z) { return z * side + x; };
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      // Pushed row by row, so that a position's index equals id(x, z); the links in `next` rely on
      // that order.
      positions.push_back({x * 40.0f + jitter(rng), 0, z * 40.0f + jitter(rng)});
      if (x + 1 < side) {
        next[id(x, z)].push_back(id(x + 1, z));
        // Rows 0, 3, 6 … run only towards +x, and the columns below likewise only towards +z. No
        // link leads into waypoint 0, so some queries can have no route.
        if (z % 3 != 0) next[id(x + 1, z)].push_back(id(x, z));
      }
      if (z + 1 < side) {
        next[id(x, z)].push_back(id(x, z + 1));
        if (x % 3 != 0) next[id(x, z + 1)].push_back(id(x, z));
      }
    }
  vg::WaypointGraph g;
  g.clear();
  for (std::size_t i = 0; i < positions.size(); ++i) g.addWaypoint(positions[i], 0, next[i]);
  return g;
}

// Started on first use and kept for the whole run. The lambda returns a copy of the graph, which
// therefore outlives the session it came from.
const vg::WaypointGraph& cityGraph() {
  static const vg::WaypointGraph graph = [] {
    app::SessionOptions options;
    options.assets = VIAGORA_SOURCE_ASSETS;
    options.startScene = "Cidade";
    app::Session session(options);
    session.start();
    return session.world().findObjectOfType<game::GPS>(true)->pontos;
  }();
  return graph;
}

// Keyed by the count asked for, not the rounded one. A call with a new count may move the stored
// graphs, so use the reference only until then.
const vg::WaypointGraph& graphFor(int waypoints) {
  static std::vector<std::pair<int, vg::WaypointGraph>> cache;
  if (waypoints == 0) return cityGraph();
  for (auto& [n, g] : cache)
    if (n == waypoints) return g;
  cache.emplace_back(waypoints, roadGrid(waypoints));
  return cache.back().second;
}

template <class Search>
void runQueries(benchmark::State& state) {
  // Fetched before the timed loop, so building a grid or starting the city is not measured.
  const vg::WaypointGraph& g = graphFor(static_cast<int>(state.range(0)));
  // The same seed gives both searches the same 32 queries on a given graph, which makes their
  // times comparable.
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> node(0, static_cast<int>(g.size()) - 1);
  std::vector<std::pair<int, int>> queries(32);
  for (auto& q : queries) q = {node(rng), node(rng)};
  Search search;
  std::vector<int> route;
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    // Goes round the queries in order, starting again after the 32nd.
    const auto& [from, to] = queries[i++ % queries.size()];
    found += search.find(g, from, to, route);
    benchmark::DoNotOptimize(route.data());
  }
  state.counters["waypoints"] = static_cast<double>(g.size());
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_FastSearch(benchmark::State& state) { runQueries<game::RouteSearch>(state); }
void BM_LiteralSearch(benchmark::State& state) { runQueries<gps_test::LiteralRouteSearch>(state); }

// 0 stands for the default city's graph.
BENCHMARK(BM_FastSearch)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralSearch)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
// 32 iterations answer each query once.
BENCHMARK(BM_LiteralSearch)->Arg(10000)->Iterations(32)->Unit(benchmark::kMicrosecond);
// Only the first two queries are answered here, so this time rests on a smaller sample than the
// fast search's.
BENCHMARK(BM_LiteralSearch)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
