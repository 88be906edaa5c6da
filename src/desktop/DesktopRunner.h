#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/DesktopSettings.h"
#include "gl/FramePainter.h"
#include "gl/FrameTimings.h"

class Application;
class SdlInput;
class Window;

// Runs the application in a window: events in, frames stepped, the world and its UI drawn,
// sounds played, until the game quits, the window closes or the run's limit is reached.
class DesktopRunner {
public:
    struct Outcome {
        int exitStatus = 0;
        long long frames = 0;
        double seconds = 0.0;
    };
    // Called before each frame with the seconds since the start of the run; returns the frame
    // time a replay names for that frame, if any.
    using InputFeed = std::function<std::optional<float>(Application& app, double seconds)>;

    DesktopRunner(Application& app, const DesktopSettings& settings);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // What SDL's start reads from the process's environment, set at the top of main: the
    // environment is not safe to change once other threads may read it.
    static void PrepareProcess();
    static Outcome Run(Application& app, const DesktopSettings& settings, const InputFeed& feed);

private:
    using Clock = std::chrono::steady_clock;

    bool Open(std::string& error);
    void OpenAudio();
    void StartGamepads();
    Outcome Loop(const InputFeed& feed);
    void PollEvents();
    void RenderFrame(double frameSeconds);
    void Present();
    void DrawReferences();
    void SaveScreenshots(double seconds);
    void SaveScreenshot(const std::string& path);
    void WaitForNextFrame(Clock::time_point frameStart);
    bool LimitReached(long long frames, double seconds) const;
    void MarkStartup(const char* part);
    void FirstFrameShown();
    void PrintFirstFrame() const;

    // Shuts SDL down after every member that holds GL or SDL objects is gone.
    struct SdlLifetime {
        bool started = false;
        ~SdlLifetime();
    };

    SdlLifetime sdl_;
    Application& app_;
    const DesktopSettings& settings_;
    // Held by pointer so that SDL and GL stay out of this header.
    std::unique_ptr<Window> window_;
    FramePainter painter_;
    std::unique_ptr<SdlInput> input_;
    FrameTimings timings_;
    // How many triangles the flat reference drew in its latest frame.
    long long flatTriangles_ = 0;
    bool vsync_ = false;
    // The target frame rate the pacing was last set up for.
    int pacedTarget_ = -2;
    bool screenshotTaken_ = false;
    bool screenshotRequested_ = false;
    bool failed_ = false;
};
