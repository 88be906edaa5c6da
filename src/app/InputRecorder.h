#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"

class Application;

// Writes down what the player does in one run, frame by frame, as an input script that
// InputScriptPlayer plays back to the same run: the presses with where and when they are let
// go, the keys and a pad's buttons with when they are let go, and the frame time of every frame. Whoever
// plays (a person, a script, the built-in player) reaches the game only through the input state, which is
// what is read here.
class InputRecorder {
public:
    // How the run started: what a replay must set up the same way before its first frame.
    struct Start {
        std::string version;
        uint64_t seed = 0;
        std::string scene;
        bool intro = false;
        // The fixed frame time of the run, named until its first frame has run; empty for one on the
        // real clock. The recording names the frame times its frames did run at.
        std::optional<float> frameSeconds;
    };

    // Starts a recording before the run's first frame; any earlier one is dropped.
    void Begin(Application& app, const Start& start);
    // Reads the input of the frame about to run; call before each frame, after the input is fed.
    void Observe(Application& app);
    // Takes the frame time of the frame that last ran; call once the run is over.
    void Close(Application& app);
    bool Recording() const { return recording_; }
    long long Frames() const { return frames_; }

    // The recording so far as an input script.
    std::string Text() const;

    static constexpr int kStepsPerLine = 32;

private:
    void ObservePointer(Application& app);
    void ObserveButtons(Application& app);
    void TakeLastFrameTime(Application& app);
    void Add(const std::string& line);
    // A key's or button's line, written as it is let go.
    void AddHeld(double pressedAt, std::string_view kind, std::string_view name);
    std::string StillHeld() const;

    struct Press {
        double at = 0.0;
        Vec2 from{0.0f};
    };

    bool recording_ = false;
    Start start_;
    double fixedPhase_ = 0.0;
    float timeScale_ = 1.0f;
    Vec2 window_{0.0f};
    long long frames_ = 0;
    // Seconds since the run's first frame, as the frame times add up.
    double clock_ = 0.0;
    std::vector<float> steps_;
    std::optional<Press> press_;
    // When each key and pad button held now went down: its line is written when it is let go.
    std::array<std::optional<double>, static_cast<size_t>(KeyCode::Count)> keysHeld_{};
    std::array<std::optional<double>, static_cast<size_t>(PadButton::Count)> padHeld_{};
    std::string events_;
};
