#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/Random.h"
#include "enemies/Enemy.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "player/PlayerSquare.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SoundBank.h"
#include "traps/ArrowTower.h"
#include "traps/FlameThrower.h"
#include "traps/SpikeTrap.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Application::Options BenchOptions() {
    Application::Options options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-hazard-bench").string();
    return options;
}

const std::shared_ptr<const SoundBank>& Sounds() {
    static const std::shared_ptr<const SoundBank> sounds = SoundBank::Build();
    return sounds;
}

void ClearEnemiesAndTraps(Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (object->GetComponent<Enemy>() || object->GetComponent<SpikeTrap>() ||
            object->GetComponent<ArrowTower>() || object->GetComponent<FlameThrower>()) {
            scene.Destroy(*object);
        }
    }
}

// The game scene with its whole strip built, the player standing still on row `row` with the fog
// held back, a few seconds in so that every trap is cycling and the enemies near it are awake.
Application& SettledGame(Application& app, int row, bool hazards) {
    Random::Seed(5);
    SceneRegistry::RegisterAll(app, Sounds());
    app.LoadScene(GameScene::kName);
    app.Frame(kFrame);
    Scene& scene = *app.activeScene();
    if (!hazards) ClearEnemiesAndTraps(scene);
    PlayerSquare& player = *scene.FindObjectOfType<PlayerSquare>();
    player.health = 1000000;
    const Vec3 at{0.0f, player.transform().Position().y, static_cast<float>(row)};
    player.transform().SetPosition(at);
    PlayerSquare::targetPosition = at;
    for (int frame = 0; frame < 180; ++frame) app.Frame(kFrame);
    return app;
}

// One frame of the game scene: with every enemy and trap of the strip (arg 1) or none (arg 0),
// the player at the start or among the traps on row 200.
void BM_Game_Frame(benchmark::State& state) {
    Application app(BenchOptions());
    SettledGame(app, static_cast<int>(state.range(1)), state.range(0) != 0);
    for (auto _ : state) app.Frame(kFrame);
    state.counters["enemies"] = static_cast<double>(app.activeScene()->FindObjectsOfType<Enemy>().size());
}
BENCHMARK(BM_Game_Frame)
    ->ArgNames({"hazards", "row"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 200})
    ->Args({0, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
