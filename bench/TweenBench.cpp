#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrameSeconds = 1.0f / 60.0f;

Application::Options BenchOptions() {
    Application::Options options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-bench").string();
    return options;
}

// One frame of the tween pass over 10,000 world moves, each on its own object, that never end.
void BM_Tween_Advance10000Moves(benchmark::State& state) {
    Application app(BenchOptions());
    app.RegisterScene(0, "Bench", [](Scene& scene) {
        for (int i = 0; i < kTweens; ++i) {
            Transform& mover = scene.CreateObject("Mover").transform();
            mover.SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
            scene.tweens()
                .Move(mover, mover.Position() + Vec3(0.0f, 1.0f, 1.0f), 1.0f)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
        }
    });
    app.LoadScene(0);
    // Tweens first advance in the frame after the one they were made in.
    app.Frame(kFrameSeconds);
    TweenManager& tweens = app.activeScene()->tweens();
    for (auto _ : state) {
        tweens.Update(kFrameSeconds, kFrameSeconds);
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_Tween_Advance10000Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
