/*
 * Times the table of booked cells in EnemyManager: looking cells up at three table sizes, and
 * moving a booking from one cell to the next. Each benchmark makes a scene with a single manager
 * and fills the table through UpdateHash before its loop starts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "enemies/EnemyManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"

namespace {

Application::Options BenchOptions() {
    Application::Options options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-bench").string();
    return options;
}

// One lookup of a booked cell and one of a free one, with `range(0)` cells booked: the time
// stays flat as the table grows.
void BM_Booking_IsPositionBooked(benchmark::State& state) {
    Application app(BenchOptions());
    EnemyManager* manager = nullptr;
    app.RegisterScene(0, "Bench", [&](Scene& scene) {
        // The builder runs during LoadScene and sets the pointer, which is null until then.
        manager = &scene.CreateObject("Player").AddComponent<EnemyManager>();
    });
    app.LoadScene(0);
    const int cells = static_cast<int>(state.range(0));
    for (int i = 0; i < cells; ++i) {
        // The old cell lies far off the grid and is never booked, so each call only adds one.
        // Cells fill rows of eight: i = 19 books x 3, z 2.
        manager->UpdateHash({1e6f, 0.0f, 1e6f}, {static_cast<float>(i % 8), 0.0f, static_cast<float>(i / 8)});
    }
    int z = 0;
    for (auto _ : state) {
        const float row = static_cast<float>(z++ % (cells / 8 + 1));
        benchmark::DoNotOptimize(manager->IsPositionBooked({3.0f, 0.5f, row}));
        // Booked columns run from 0 to 7, so x -5 is always free.
        benchmark::DoNotOptimize(manager->IsPositionBooked({-5.0f, 0.0f, row}));
    }
}
BENCHMARK(BM_Booking_IsPositionBooked)->Arg(16)->Arg(1024)->Arg(65536);

// A hop's booking: the old cell freed, the new one booked.
void BM_Booking_UpdateHash(benchmark::State& state) {
    Application app(BenchOptions());
    EnemyManager* manager = nullptr;
    app.RegisterScene(0, "Bench", [&](Scene& scene) {
        manager = &scene.CreateObject("Player").AddComponent<EnemyManager>();
    });
    app.LoadScene(0);
    for (int i = 0; i < 1024; ++i) manager->UpdateHash({}, {static_cast<float>(i % 8), 0.0f, 100.0f + i / 8});
    float z = 0.0f;
    for (auto _ : state) {
        // From the second hop on, the cell left is the one the hop before has booked.
        manager->UpdateHash({0.0f, 0.0f, z}, {0.0f, 0.0f, z + 1.0f});
        z += 1.0f;
    }
}
BENCHMARK(BM_Booking_UpdateHash);

}  // namespace
