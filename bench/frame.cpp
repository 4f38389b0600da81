// One frame of a scene of 2,000 objects, 500 of which carry a component that touches a field
// and writes one store entry every frame: once with a value that changes every frame, once
// with a value that stays (an unchanged write must cost next to nothing), and once without
// the store at all, the baseline the writes add to.
#include <benchmark/benchmark.h>

#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"

namespace {

class Ticker : public vg::Component {
  VG_COMPONENT(Ticker)
 public:
  std::string key;
  float value = 0;
  float step = 1;     // 0: the value written never changes
  bool write = true;  // false: the baseline, a frame without the store
  void update() override {
    value += step;
    if (write) store().setFloat(key, value);
  }
};

constexpr int kObjects = 2000;
constexpr int kTickers = 500;

void BM_Frame(benchmark::State& state) {
  const bool changing = state.range(0) != 0;
  const bool writes = state.range(1) != 0;
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};

  // 500 cars of four objects each: the body carries the ticker, three parts hang under it.
  for (int i = 0; i < kTickers; ++i) {
    vg::GameObject& car = world.createObject("Car" + std::to_string(i));
    car.transform().setPosition({static_cast<float>(i), 0, 0});
    Ticker& t = car.addComponent<Ticker>();
    t.key = "car." + std::to_string(i) + ".odometer";
    t.step = changing ? 0.5f : 0;
    t.write = writes;
    for (int p = 0; p < (kObjects / kTickers) - 1; ++p) world.createObject("Part" + std::to_string(p), &car);
  }
  if (world.objects().size() != static_cast<std::size_t>(kObjects)) state.SkipWithError("wrong object count");
  world.frame(1.0f / 60.0f);  // starts every ticker and creates every entry
  store.flush();

  for (auto _ : state) world.frame(1.0f / 60.0f);

  state.counters["entries"] = static_cast<double>(store.size());
  state.counters["pending"] = static_cast<double>(store.pendingChanges());
}
BENCHMARK(BM_Frame)
    ->ArgNames({"changing", "writes"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
