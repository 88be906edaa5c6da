#pragma once

#include <optional>
#include <string>

// What the page's run is asked to do: its font, frame pacing and when to stop. The picture's
// size is the canvas's.
struct WebSettings {
    // Empty: the font embedded in the module.
    std::string fontFile;
    // Each frame advances the game by this much; without it the frames follow the real clock.
    std::optional<float> fixedFrameSeconds;
    std::optional<long long> frames;
    std::optional<double> seconds;
    // The statistics corner on the canvas.
    bool stats = false;
    // The frame times and their split, for the page's fogstep.summary when the run ends.
    bool summary = false;
    bool stageFinish = false;
    // Each frame also drawn as only a clear and as its visible triangles flat in one call, each
    // timed to a finish, and the summary gives the game's frame over each.
    bool benchReference = false;
};
