// The road traffic alone, from a few cars to thousands: one frame of a world holding a grid
// of streets, the player standing in it and N traffic cars. The streets grow with the cars
// (about two cars a crossing), so the figure per car stays put when the cost is linear.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "game/GameClasses.h"
#include "game/platform/GameObject.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/scene/SceneLoader.h"
#include "game/platform/traffic/Traffic.h"
#include "tests/support/GridRoad.h"

namespace {

void BM_TrafficFrame(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  vg::ClassRegistry registry;
  game::registerGameClasses(registry);
  registry.add<GridRoad>();
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services(store, log);
  vg::World world(services, registry);
  const int side = std::max(8, static_cast<int>(std::ceil(std::sqrt(cars / 2.0))) + 2);
  const float extent = 60.0f * static_cast<float>(side - 1);
  const std::string scene = "objects:\n"
                            "  - name: Roads\n"
                            "    components: [{type: GridRoad, side: " + std::to_string(side) + ", spacing: 60}]\n"
                            "  - name: Player\n"
                            "    position: [" + std::to_string(extent / 2) + ", 0, " + std::to_string(extent / 2) + "]\n"
                            "  - name: Traffic\n"
                            "    components:\n"
                            "      - {type: TrafficComponent, player: Player}\n"
                            "      - {type: TrafficManager, cameraTarget: Player, roadNetwork: Roads, radius: " +
                            std::to_string(extent) + ", carCount: " + std::to_string(cars) + "}\n";
  world.setSceneSource([&](vg::World& w, const std::string&) { vg::buildScene(w, scene, "Trafego.yaml"); });
  world.loadScene("Trafego");
  for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
  state.counters["cars"] = cars;
  state.counters["per_car_ns"] = benchmark::Counter(static_cast<double>(cars), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrafficFrame)->RangeMultiplier(4)->Range(16, 4096)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
