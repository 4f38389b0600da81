// Committing 500 changed entries to a real store file (SQLite, WAL, synchronous NORMAL as
// the backend opens it) in a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/platform/Log.h"
#include "game/platform/Store.h"
#include "game/platform/store/SqliteBackend.h"

namespace {

void BM_Commit(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  char pattern[] = "/tmp/vg-bench-store-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  {
    vg::Log log;
    vg::KeyValueStore store(vg::openSqliteStore(dir / "save.db", log).backend);
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("entry." + std::to_string(i));
    // Every key exists already, as in a running game; a commit updates rows.
    for (int i = 0; i < count; ++i) store.setFloat(keys[i], -1);
    store.flush();

    int round = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++round;
      for (int i = 0; i < count; ++i) store.setFloat(keys[i], static_cast<float>(round) + 0.25f * i);
      state.ResumeTiming();
      store.flush();
    }
    if (store.pendingChanges() != 0) state.SkipWithError("changes left after a commit");
  }
  std::filesystem::remove_all(dir);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Commit)->ArgName("entries")->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
