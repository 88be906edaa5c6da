#include "gl/StatsOverlay.h"

#include <cstdio>

#include "gl/UiRenderer.h"

void StatsOverlay::Record(double frameSeconds, const RenderStats& stats, size_t objects) {
    constexpr double kSmoothing = 0.1;
    const double milliseconds = frameSeconds * 1000.0;
    frameMilliseconds_ = frameMilliseconds_ == 0.0
                             ? milliseconds
                             : frameMilliseconds_ + (milliseconds - frameMilliseconds_) * kSmoothing;
    drawCalls_ = stats.drawCalls;
    meshes_ = stats.meshesDrawn;
    particles_ = stats.particlesDrawn;
    sceneWidth_ = stats.sceneWidth;
    sceneHeight_ = stats.sceneHeight;
    objects_ = objects;
}

void StatsOverlay::Draw(UiRenderer& ui, int screenHeight) const {
    char text[256];
    const double fps = frameMilliseconds_ > 0.0 ? 1000.0 / frameMilliseconds_ : 0.0;
    std::snprintf(text, sizeof(text),
                  "%.1f ms  %.0f fps\n%d draw calls  3D %dx%d\n%d meshes  %d particles\n%zu objects",
                  frameMilliseconds_, fps, drawCalls_, sceneWidth_, sceneHeight_, meshes_, particles_,
                  objects_);
    const float top = static_cast<float>(screenHeight) - 8.0f;
    ui.AddScreenBox({8.0f, top - 92.0f}, {240.0f, top}, Color{0.0f, 0.0f, 0.0f, 0.55f}, 8.0f);
    ui.AddScreenText(text, {16.0f, top - 6.0f}, 16, Color{0.85f, 1.0f, 0.85f, 1.0f});
}
