#pragma once

#include <memory>
#include <string>

#include "gl/FlatReference.h"
#include "gl/RenderStats.h"
#include "gl/StageClock.h"
#include "gl/StatsOverlay.h"

class Scene;
class SceneRenderer;
class UiRenderer;

// Draws one frame of the game into the current framebuffer, the same on every front end: the
// scene's world, then its UI over it, then (when asked) the frame statistics.
class FramePainter {
public:
    FramePainter();
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // What a run measures beyond drawing: each stage's time (for the statistics and the bench),
    // with a finish after each stage instead of GPU timer queries, and the bench's flat reference.
    // A player's run measures nothing, so it pays for no queries and compiles no reference shader.
    struct Measures {
        bool stages = false;
        bool finishEachStage = false;
        bool flatReference = false;
    };

    // Needs the GL context current. False, with the reason in `error`, when the renderer cannot
    // start; a font that had to be replaced is told in `fontWarning`.
    bool Initialize(const std::string& fontFile, std::string& error, std::string& fontWarning,
                    Measures measures);
    // Without a scene the frame is black. frameSeconds feeds the statistics overlay.
    void Paint(Scene* scene, int width, int height, int qualityLevel, bool showStats, double frameSeconds);

    // The benchmark's references for the frame just painted: only a clear, or its visible
    // triangles flat in one call. The gathering is apart so that it stays out of the timing.
    void PaintClearOnly(int width, int height);
    void GatherFlatReference();
    long long PaintFlatReference(int width, int height);

    // What the last frame cost, and the time of each stage so far; the front end times the
    // simulation and the present with the same clock.
    const RenderStats& Stats() const { return stats_; }
    StageClock& Clock() { return clock_; }
    const StageClock& Clock() const { return clock_; }
    // Lines the statistics overlay shows under the frame's, such as where the start-up went.
    void ShowStartup(std::string lines) { statsOverlay_.SetStartup(std::move(lines)); }

private:
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<UiRenderer> uiRenderer_;
    StatsOverlay statsOverlay_;
    StageClock clock_;
    FlatReference flatReference_;
    RenderStats stats_;
};
