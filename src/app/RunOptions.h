#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Everything the command line can ask of one run of the game.
struct RunOptions {
    bool help = false;
    bool version = false;

    bool headless = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    // A fixed frame time; a windowed run without it follows the real clock.
    std::optional<float> frameSeconds;
    std::optional<uint64_t> seed;
    // Play the day's strip; date fixes the UTC day taken as today (YYYY-MM-DD), empty: the clock's.
    bool daily = false;
    std::string date;
    // A scene name or build index; empty starts at build index 0.
    std::string scene;
    // The Lab's layout file; empty builds the Lab from its default layout.
    std::string layoutFile;
    // Another story catalogue than the shipped one; empty plays the shipped one.
    std::string storyCatalogueFile;
    // Another file of the game's numbers than the shipped one; empty plays the shipped one.
    std::string tuningFile;
    std::string dataDirectory;
    // Runs shown as the history for this launch instead of the stored ones; empty: the stored ones.
    std::string historyFile;
    bool developmentRun = false;
    bool mobile = false;
    std::optional<int> quality;
    bool skipIntro = false;
    bool stats = false;
    bool bench = false;
    // With --bench: the clear-only and flat-triangle references drawn after each frame.
    bool benchReference = false;
    // Times the drawing stages with a finish after each instead of GPU timer queries.
    bool stageFinish = false;

    std::string inputFile;
    // Where to write what the player did in the run, as an input script.
    std::string recordFile;
    bool autoplay = false;
    // "-" writes the report to standard output.
    std::string reportFile;

    std::string screenshotFile;
    std::optional<double> screenshotAt;
    bool quitAfterScreenshot = false;

    int windowWidth = 540;
    int windowHeight = 960;
    std::string fontFile;

    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;
    float FixedFrameSeconds() const { return frameSeconds.value_or(kDefaultFrameSeconds); }
};
