#pragma once

// What one rendered frame cost, for the --stats overlay and benchmarks.
struct RenderStats {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int particlesDrawn = 0;
    long long trianglesDrawn = 0;
    // The size the 3D picture was drawn at before it was stretched to the window.
    int sceneWidth = 0;
    int sceneHeight = 0;

    void Reset() { *this = RenderStats{}; }
};
