#pragma once

#include <optional>
#include <string>

#include "platform/system/StartupTimeline.h"

// What the windowed run is asked to do: window size and font, frame pacing, when to stop, and
// the screenshot to take.
struct DesktopSettings {
    int windowWidth = 540;
    int windowHeight = 960;
    // Empty: the font found on the system.
    std::string fontFile;

    // Each frame advances the game by this much; without it the frames follow the real clock.
    std::optional<float> fixedFrameSeconds;
    std::optional<long long> frames;
    std::optional<double> seconds;
    // Frames as fast as they come, without vsync, with a timing summary at the end.
    bool bench = false;
    bool stats = false;
    // With bench: the clear-only and flat-triangle references after each frame.
    bool benchReference = false;
    bool stageFinish = false;
    // The start-up's parts so far, which the runner carries on to its first frame; none: not noted.
    StartupTimeline* startup = nullptr;

    std::string screenshotFile;
    std::optional<double> screenshotAt;
    bool quitAfterScreenshot = false;
};
