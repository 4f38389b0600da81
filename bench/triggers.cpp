// The fixed step's trigger test in a city full of places: many still trigger volumes (prompts,
// stations, cameras) and a few moving bodies (the player's car, the character, a trailer).
#include <benchmark/benchmark.h>

#include "game/platform/GameObject.h"
#include "game/platform/Physics.h"
#include "game/platform/PlatformClasses.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"

namespace {

void BM_TriggerStep(benchmark::State& state) {
  const int triggers = static_cast<int>(state.range(0));
  vg::ClassRegistry registry;
  vg::registerPlatformClasses(registry);
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services(store, log);
  vg::World world(services, registry);
  for (int i = 0; i < triggers; ++i) {
    vg::GameObject& o = world.createObject("Gatilho" + std::to_string(i));
    o.transform().setPosition({static_cast<float>((i % 20) * 40), 0, static_cast<float>((i / 20) * 40)});
    auto& c = o.addComponent<vg::Collider>();
    c.setTrigger(true);
    c.setSize({8, 4, 8});
  }
  for (int i = 0; i < 3; ++i) {
    vg::GameObject& body = world.createObject("Movel" + std::to_string(i));
    body.addComponent<vg::Rigidbody>();
    vg::GameObject& child = world.createObject("Colisor", &body);
    child.addComponent<vg::Collider>();
    body.transform().setPosition({static_cast<float>(i * 40), 0, 0});
  }
  for (auto _ : state) world.triggers().step();
  state.counters["colliders"] = triggers + 3;
}
BENCHMARK(BM_TriggerStep)->Arg(30)->Arg(300)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
