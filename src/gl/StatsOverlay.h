#pragma once

#include <cstddef>

#include "gl/RenderStats.h"

class UiRenderer;

// The --stats corner: frame time, draw calls and object count, smoothed so they can be read.
class StatsOverlay {
public:
    void Record(double frameSeconds, const RenderStats& stats, size_t objects);
    void Draw(UiRenderer& ui, int screenHeight) const;

private:
    double frameMilliseconds_ = 0.0;
    int drawCalls_ = 0;
    int meshes_ = 0;
    int particles_ = 0;
    int sceneWidth_ = 0;
    int sceneHeight_ = 0;
    size_t objects_ = 0;
};
