/*
 * Times two engine costs with 20,000 copies of a small object tree: instantiating the copies into
 * a freshly loaded scene, and running a frame over a scene that already holds them. Both
 * benchmarks build the copies with the same template function, and each owns an Application with a
 * single scene registered under index 0.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"

namespace {

struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += time().DeltaTime(); }
};
struct Counter : Component {
    int frames = 0;
    void Update() override { ++frames; }
};

GameObject& BuildCopy(Scene& scene) {
    GameObject& root = scene.CreateObject("Copy");
    root.AddComponent<Spinner>();
    root.AddComponent<Counter>();
    // The child makes each copy a tree of two objects, so 20,000 copies come to 40,000 objects.
    scene.CreateObject("Child", &root.transform());
    return root;
}

constexpr int kCopies = 20000;

Application::Options BenchOptions() {
    Application::Options options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-bench").string();
    return options;
}

void BM_Engine_Instantiate20000(benchmark::State& state) {
    Application app(BenchOptions());
    app.RegisterScene(0, "Bench", [](Scene&) {});
    const Template copy = BuildCopy;
    for (auto _ : state) {
        state.PauseTiming();
        // Loaded anew for each iteration, so the copies of the last one do not add to the count.
        app.LoadScene(0);
        app.Frame(0.0f);
        state.ResumeTiming();
        Scene& scene = *app.activeScene();
        for (int i = 0; i < kCopies; ++i) scene.Instantiate(copy, {static_cast<float>(i), 0.0f, 0.0f});
        benchmark::DoNotOptimize(scene.ObjectCount());
    }
}
BENCHMARK(BM_Engine_Instantiate20000)->Unit(benchmark::kMillisecond);

void BM_Engine_UpdateFrame20000(benchmark::State& state) {
    Application app(BenchOptions());
    app.RegisterScene(0, "Bench", [](Scene& scene) {
        for (int i = 0; i < kCopies; ++i) scene.Instantiate(BuildCopy, {static_cast<float>(i), 0.0f, 0.0f});
    });
    app.LoadScene(0);
    // One untimed frame keeps first-frame work out of the measurement.
    app.Frame(1.0f / 60.0f);
    for (auto _ : state) app.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_Engine_UpdateFrame20000)->Unit(benchmark::kMillisecond);

}  // namespace
