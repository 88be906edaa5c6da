#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/RunOptions.h"
#include "desktop/FrameTimings.h"
#include "desktop/RenderStats.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SdlInput.h"
#include "desktop/StatsOverlay.h"
#include "desktop/UiRenderer.h"
#include "desktop/Window.h"

class Application;

// Runs the application in a window: events in, frames stepped, the world and its UI drawn,
// sounds played, until the game quits, the window closes or the run's limit is reached.
class DesktopRunner {
public:
    struct Outcome {
        int exitStatus = 0;
        long long frames = 0;
        double seconds = 0.0;
    };
    // Called before each frame with the seconds since the start of the run.
    using InputFeed = std::function<void(Application& app, double seconds)>;

    DesktopRunner(Application& app, const RunOptions& options);
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    static Outcome Run(Application& app, const RunOptions& options, const InputFeed& feed);

private:
    using Clock = std::chrono::steady_clock;

    bool Open(std::string& error);
    void OpenAudio();
    Outcome Loop(const InputFeed& feed);
    void PollEvents();
    void RenderFrame(double frameSeconds);
    void SaveScreenshots(double seconds);
    void SaveScreenshot(const std::string& path);
    void WaitForNextFrame(Clock::time_point frameStart);
    bool LimitReached(long long frames, double seconds) const;

    // Shuts SDL down after every member that holds GL or SDL objects is gone.
    struct SdlLifetime {
        bool started = false;
        ~SdlLifetime() {
            if (started) SDL_Quit();
        }
    };

    SdlLifetime sdl_;
    Application& app_;
    const RunOptions& options_;
    Window window_;
    SceneRenderer sceneRenderer_;
    UiRenderer uiRenderer_;
    StatsOverlay statsOverlay_;
    SdlInput input_;
    RenderStats stats_;
    FrameTimings timings_;
    bool vsync_ = false;
    // The target frame rate the pacing was last set up for.
    int pacedTarget_ = -2;
    bool screenshotTaken_ = false;
    bool screenshotRequested_ = false;
    bool failed_ = false;
};
