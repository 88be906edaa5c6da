#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/store/BrowserStore.h"
#include "platform/store/MemoryStorage.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/DebugLog.h"

namespace {

// A run as the game keeps it at the player's death, with the history already at its bound, so each
// add also forgets the oldest run: the cost the death frame pays.
RunRecord DeathRun(int distance) {
    RunRecord run;
    run.when = RunHistory::UtcNow();
    run.seed = 1243886772u;
    run.distance = distance;
    run.gold = 0;
    run.level = 4;
    run.kills = 30;
    run.seconds = 212.5;
    run.cause = "fog";
    return run;
}

void FillToTheBound(RunHistory& history) {
    history.Add(DeathRun(500));
    while (history.Count() < RunHistory::kKeptRuns + 1) history.Add(DeathRun(100));
}

// The settings file on the machine's disk (the temporary folder), as the desktop writes it.
void BM_History_AddRunToTheSettingsFile(benchmark::State& state) {
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "fogstep-bench-history";
    std::filesystem::remove_all(directory);
    DebugLog log;
    SqliteStore store("gold");
    store.Open(directory.string(), log);
    FillToTheBound(store.History());
    for (auto _ : state) benchmark::DoNotOptimize(store.History().Add(DeathRun(100)).id);
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_History_AddRunToTheSettingsFile)->Unit(benchmark::kMicrosecond);

void BM_History_AddRunToBrowserStorage(benchmark::State& state) {
    MemoryStorage storage;
    DebugLog log;
    BrowserStore store(storage, "gold");
    store.Open(log);
    FillToTheBound(store.History());
    for (auto _ : state) benchmark::DoNotOptimize(store.History().Add(DeathRun(100)).id);
}
BENCHMARK(BM_History_AddRunToBrowserStorage)->Unit(benchmark::kMicrosecond);

}  // namespace
