// The default city as it stands: the cost of one frame with the player's car driving (every
// per-frame, fixed and late step of the game and the engine, headless), and of starting it.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace {

// The measured frames have a function of their own, so that callgrind counts them alone,
// without the start and the warm-up frames: --toggle-collect='*measuredCityFrame*'.
[[gnu::noinline]] void measuredCityFrame(app::Session& session) { session.frame(1.0f / 60.0f); }

void BM_CityFrame(benchmark::State& state) {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  options.startScene = "Cidade";
  app::Session session(options);
  session.start();
  for (int i = 0; i < 3; ++i) session.frame(1.0f / 60.0f);
  // Leave the start screen the way a player does, when the city has one.
  if (vg::GameObject* start = session.world().findByPath("TelaSpawn/Garagem"))
    if (auto* b = start->getComponent<vg::Button>()) b->press();
  if (vg::GameObject* car = session.world().findByPath("CarroJogador"))
    if (auto* v = car->getComponent<vg::VehicleController>()) {
      v->throttleInput = 0.6f;
      v->steerInput = 0.2f;
      v->consumeFuel = false;
    }
  for (int i = 0; i < 60; ++i) session.frame(1.0f / 60.0f);
  for (auto _ : state) measuredCityFrame(session);
  state.counters["objects"] = static_cast<double>(session.world().objects().size());
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);
// The same frames every run (the car drives on, and later frames cost otherwise): the one
// to count instructions on, --benchmark_filter=BM_CityFrame/iterations:300.
BENCHMARK(BM_CityFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From nothing to the city's first frame: every scene file checked, the city built and
// woken, as the game starts.
void BM_CityStart(benchmark::State& state) {
  for (auto _ : state) {
    app::SessionOptions options;
    options.assets = VIAGORA_SOURCE_ASSETS;
    options.startScene = "Cidade";
    app::Session session(options);
    session.start();
    session.frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_CityStart)->Unit(benchmark::kMillisecond);

// The player's way in: the game starts at the main menu (every scene file checked), the
// player presses play, and the frame after it loads the city.
void BM_MenuPlay(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    app::SessionOptions options;
    options.assets = VIAGORA_SOURCE_ASSETS;
    auto session = std::make_unique<app::Session>(options);
    session->start();
    for (int i = 0; i < 3; ++i) session->frame(1.0f / 60.0f);
    vg::Button* play = nullptr;
    if (vg::GameObject* o = session->world().findByPath("MenuCanvas/Jogar")) play = o->getComponent<vg::Button>();
    if (!play) {
      state.SkipWithError("the menu has no MenuCanvas/Jogar button");
      break;
    }
    state.ResumeTiming();
    play->press();
    session->frame(1.0f / 60.0f);
    state.PauseTiming();
    if (session->world().sceneName() != "Cidade") state.SkipWithError("play did not load the city");
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuPlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
