/*
 * Steps the real game scene 30 times without a window, then times two passes in a row: collecting
 * drawables from the render list, and collecting mesh batches from those. Camera and scene stand
 * still while the loop runs, so each iteration repeats the same work.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/HeadlessRunner.h"
#include "gl/Frustum.h"
#include "gl/MeshBatches.h"
#include "gl/SceneDrawables.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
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
        // SkipWithError only marks the run as failed; the return is what keeps the code below from
        // using a scene that did not load.
        state.SkipWithError("no game scene");
        return;
    }
    HeadlessRunner runner(app);
    runner.Step(30);
    Scene& scene = *app.activeScene();
    RenderList& list = scene.renderList();
    const Camera* camera = list.MainCamera();
    if (!camera) {
        state.SkipWithError("the game scene has no main camera");
        return;
    }
    const float drawDistance = camera->DrawDistance();
    // A portrait view, 540 wide to 960 high, so the aspect is 0.5625.
    const Frustum frustum(camera->Projection(540.0f / 960.0f, drawDistance) * camera->ViewMatrix());
    const Vec3 cameraPosition = camera->transform().Position();
    SceneDrawables drawables;
    MeshBatches batches;
    for (auto _ : state) {
        drawables.Collect(list, frustum, &frustum);
        // Reads the meshes the line above has just gathered, so the order matters.
        batches.Collect(drawables.Meshes(), frustum, &frustum, cameraPosition, drawDistance);
        benchmark::DoNotOptimize(batches.Drawn());
    }
    // Read after the loop, so the counters describe the last iteration.
    state.counters["meshes"] = static_cast<double>(list.MeshCount());
    state.counters["tested"] = static_cast<double>(drawables.Meshes().size());
    state.counters["drawn"] = batches.Drawn();
}
BENCHMARK(BM_FrontEnd_CollectVisibleMeshes)->Unit(benchmark::kMillisecond);

}  // namespace
