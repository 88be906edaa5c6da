#pragma once

#include <memory>
#include <string>

#include "gl/RenderStats.h"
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

    // Needs the GL context current. False, with the reason in `error`, when the renderer cannot
    // start; a font that had to be replaced is told in `fontWarning`.
    bool Initialize(const std::string& fontFile, std::string& error, std::string& fontWarning);
    // Without a scene the frame is black. frameSeconds feeds the statistics overlay.
    void Paint(Scene* scene, int width, int height, int qualityLevel, bool showStats, double frameSeconds);

    // What the last frame cost.
    const RenderStats& Stats() const { return stats_; }

private:
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<UiRenderer> uiRenderer_;
    StatsOverlay statsOverlay_;
    RenderStats stats_;
};
