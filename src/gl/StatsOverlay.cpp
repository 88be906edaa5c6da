/*
 * Keeps the latest figures of a frame and prints them as text boxes in the top-left corner. Record
 * is given each frame's numbers and Draw formats what was last recorded, taking the stage times
 * from the FrameSplit it is handed. The startup text, when set, gets a second box beneath the
 * first.
 */
#include "gl/StatsOverlay.h"

#include <algorithm>
#include <cstdio>

#include "gl/UiRenderer.h"

void StatsOverlay::Record(double frameSeconds, const RenderStats& stats, size_t objects) {
    constexpr double kSmoothing = 0.1;
    const double milliseconds = frameSeconds * 1000.0;
    // Zero means no frame yet, so the first is taken as it is. After that each frame moves the
    // average a tenth of the way: from 16 ms, a frame of 26 ms gives 17. The counts below are not
    // smoothed.
    frameMilliseconds_ = frameMilliseconds_ == 0.0
                             ? milliseconds
                             : frameMilliseconds_ + (milliseconds - frameMilliseconds_) * kSmoothing;
    drawCalls_ = stats.drawCalls;
    meshes_ = stats.meshesDrawn;
    particles_ = stats.particlesDrawn;
    triangles_ = stats.trianglesDrawn;
    sceneWidth_ = stats.sceneWidth;
    sceneHeight_ = stats.sceneHeight;
    objects_ = objects;
}

void StatsOverlay::Draw(UiRenderer& ui, int screenHeight, const FrameSplit& split) const {
    char text[512];
    // Derived from the smoothed time, so both figures agree; the test avoids dividing by zero
    // before the first Record.
    const double fps = frameMilliseconds_ > 0.0 ? 1000.0 / frameMilliseconds_ : 0.0;
    const auto ms = [&](FrameStage stage) { return split.Recent(stage); };
    // A browser cannot count them: a zero there would read as a frame that drew nothing.
    char fragments[32] = "fragments n/a";
    if (split.CountsFragments())
        std::snprintf(fragments, sizeof(fragments), "%.2f M fragments",
                      static_cast<double>(split.RecentFragments()) / 1e6);
    std::snprintf(text, sizeof(text),
                  "%.1f ms  %.0f fps\n%d draw calls  3D %dx%d\n%d meshes  %d particles\n"
                  "%lld triangles  %s\n%zu objects\n"
                  "simulation %.1f  prepare %.1f\nshadow %.1f  opaque %.1f\ntranslucent %.1f  stretch %.1f\n"
                  "ui %.1f  present %.1f ms",
                  frameMilliseconds_, fps, drawCalls_, sceneWidth_, sceneHeight_, meshes_, particles_,
                  triangles_, fragments, objects_, ms(FrameStage::Simulation), ms(FrameStage::Prepare),
                  ms(FrameStage::Shadow), ms(FrameStage::Opaque), ms(FrameStage::Translucent),
                  ms(FrameStage::Stretch), ms(FrameStage::Ui), ms(FrameStage::Present));
    // y runs upwards: at a screen height of 720 the top is 712, the box reaches down to 546 and
    // the startup box starts at 538. The box height is fixed for the nine lines of text above, so
    // a further line needs it changed too.
    const float top = static_cast<float>(screenHeight) - 8.0f;
    constexpr float kFrameBoxHeight = 166.0f;
    ui.AddScreenBox({8.0f, top - kFrameBoxHeight}, {272.0f, top}, Color{0.0f, 0.0f, 0.0f, 0.55f}, 8.0f);
    ui.AddScreenText(text, {16.0f, top - 6.0f}, 16, Color{0.85f, 1.0f, 0.85f, 1.0f});
    if (!startup_.empty()) DrawStartup(ui, top - kFrameBoxHeight - 8.0f);
}

void StatsOverlay::DrawStartup(UiRenderer& ui, float top) const {
    constexpr float kLineHeight = 13.0f;
    // Lines are newlines plus one, so a text ending in a newline gets an empty last row. Three
    // lines make a box 3 * 13 + 14 = 53 high.
    const auto lines = static_cast<float>(std::count(startup_.begin(), startup_.end(), '\n') + 1);
    ui.AddScreenBox({8.0f, top - lines * kLineHeight - 14.0f}, {272.0f, top}, Color{0.0f, 0.0f, 0.0f, 0.55f},
                    8.0f);
    ui.AddScreenText(startup_, {16.0f, top - 6.0f}, 13, Color{0.85f, 0.95f, 1.0f, 1.0f});
}
