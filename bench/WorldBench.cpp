#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "scenes/TuningReader.h"
#include "scenes/game/WorldRig.h"
#include "scenes/templates/TemplateRegistry.h"
#include "world/TilesGenerator.h"

namespace {

Application::Options BenchOptions() {
    Application::Options options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-world-bench").string();
    return options;
}

// The game scene's strip with its generator still off, so the build can be timed on its own.
TilesGenerator& LoadIdleStrip(Application& app) {
    app.LoadScene(0);
    app.Frame(0.0f);
    TilesGenerator* generator = app.activeScene()->FindObjectOfType<TilesGenerator>();
    return *generator;
}

void RegisterStrip(Application& app, bool startIdle) {
    app.RegisterScene(0, "Strip", [startIdle](Scene& scene) {
        TilesGenerator& generator = WorldRig::Build(scene, TemplateRegistry::Game(TuningReader::Shipped()));
        if (startIdle) generator.SetEnabled(false);
    });
}

// Filling every pool and building all 1,000 rows, as when the game scene starts.
void BM_World_InitialBuild(benchmark::State& state) {
    Random::Seed(1);
    Application app(BenchOptions());
    RegisterStrip(app, true);
    for (auto _ : state) {
        state.PauseTiming();
        TilesGenerator& generator = LoadIdleStrip(app);
        state.ResumeTiming();
        generator.SetEnabled(true);
        benchmark::DoNotOptimize(generator.GetZ());
    }
}
BENCHMARK(BM_World_InitialBuild)->Unit(benchmark::kMillisecond);

// The build and the frame that follows it, where the physics takes in every moved collider and
// the tweens punch every row.
void BM_World_InitialBuildAndFirstFrame(benchmark::State& state) {
    Random::Seed(1);
    Application app(BenchOptions());
    RegisterStrip(app, true);
    for (auto _ : state) {
        state.PauseTiming();
        TilesGenerator& generator = LoadIdleStrip(app);
        state.ResumeTiming();
        generator.SetEnabled(true);
        app.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_World_InitialBuildAndFirstFrame)->Unit(benchmark::kMillisecond);

// One step of the strip behind the player: the rearmost row goes, a new one comes in front.
void BM_World_StreamRow(benchmark::State& state) {
    Random::Seed(2);
    Application app(BenchOptions());
    RegisterStrip(app, false);
    app.LoadScene(0);
    app.Frame(1.5f);
    TilesGenerator& generator = *app.activeScene()->FindObjectOfType<TilesGenerator>();
    long long rows = 0;
    for (auto _ : state) {
        generator.RemoveRowRear();
        generator.AddRowFront();
        // Rows come far faster than a player earns them; let time pass now and then, as in play.
        if (++rows % 32 == 0) {
            state.PauseTiming();
            app.Frame(0.25f);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(rows);
}
BENCHMARK(BM_World_StreamRow)->Unit(benchmark::kMicrosecond);

}  // namespace
