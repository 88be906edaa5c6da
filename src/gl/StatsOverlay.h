#pragma once

#include <cstddef>
#include <string>

#include "gl/FrameSplit.h"
#include "gl/RenderStats.h"

class UiRenderer;

// The --stats corner: frame time, draw calls, what was drawn, the object count and the time of
// each stage of the frame, smoothed so they can be read.
class StatsOverlay {
public:
    void Record(double frameSeconds, const RenderStats& stats, size_t objects);
    void Draw(UiRenderer& ui, int screenHeight, const FrameSplit& split) const;
    // A box of its own under the frame's figures; empty shows none.
    void SetStartup(std::string lines) { startup_ = std::move(lines); }

private:
    void DrawStartup(UiRenderer& ui, float top) const;

    double frameMilliseconds_ = 0.0;
    int drawCalls_ = 0;
    int meshes_ = 0;
    int particles_ = 0;
    long long triangles_ = 0;
    int sceneWidth_ = 0;
    int sceneHeight_ = 0;
    size_t objects_ = 0;
    std::string startup_;
};
