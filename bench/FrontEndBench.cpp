#include <benchmark/benchmark.h>

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "app/HeadlessRunner.h"
#include "desktop/Frustum.h"
#include "desktop/MeshBatches.h"
#include "desktop/SceneDrawables.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "scenes/SceneRegistry.h"

namespace {

// The CPU half of drawing a frame of the game scene: finding what the camera sees among its
// whole strip, before any GL call. Frame rates under a real GL live in `fogstep --bench`.
void BM_FrontEnd_CollectVisibleMeshes(benchmark::State& state) {
    Application::Options options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-bench-frontend").string();
    Application app(options);
    SceneRegistry::RegisterAll(app);
    if (!app.LoadScene("Game")) {
        state.SkipWithError("no game scene");
        return;
    }
    HeadlessRunner runner(app);
    runner.Step(30);
    Scene& scene = *app.activeScene();
    SceneDrawables drawables;
    drawables.Refresh(scene);
    const Camera* camera = drawables.MainCamera();
    if (!camera) {
        state.SkipWithError("the game scene has no main camera");
        return;
    }
    const Transform& pose = camera->transform();
    const Mat4 view = glm::lookAtLH(pose.Position(), pose.Position() + pose.Forward(), pose.Up());
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), 540.0f / 960.0f,
                                                  camera->nearClip, camera->farClip);
    const Frustum frustum(projection * view);
    MeshBatches batches;
    for (auto _ : state) {
        drawables.Refresh(scene);
        batches.Collect(drawables.Meshes(), frustum, &frustum, pose.Position(), camera->fogEnd);
        benchmark::DoNotOptimize(batches.Drawn());
    }
    state.counters["meshes"] = static_cast<double>(drawables.Meshes().size());
    state.counters["drawn"] = batches.Drawn();
}
BENCHMARK(BM_FrontEnd_CollectVisibleMeshes)->Unit(benchmark::kMillisecond);

// Finding the drawable components again, as when objects come or go.
void BM_FrontEnd_FindDrawables(benchmark::State& state) {
    Application::Options options;
    options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-bench-frontend").string();
    Application app(options);
    SceneRegistry::RegisterAll(app);
    if (!app.LoadScene("Game")) {
        state.SkipWithError("no game scene");
        return;
    }
    Scene& scene = *app.activeScene();
    for (auto _ : state) {
        SceneDrawables drawables;
        drawables.Refresh(scene);
        benchmark::DoNotOptimize(drawables.Meshes().data());
    }
}
BENCHMARK(BM_FrontEnd_FindDrawables)->Unit(benchmark::kMillisecond);

}  // namespace
