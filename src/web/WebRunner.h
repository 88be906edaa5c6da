#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gl/FramePainter.h"
#include "gl/FrameTimings.h"
#include "web/WebCanvas.h"
#include "web/WebPage.h"
#include "web/WebSettings.h"

class Application;
class WebInput;

// Runs the application in the page: the browser calls for each frame (an animation frame), and
// each steps the engine and draws the world and its UI into the canvas as the desktop does, with
// the page's touches, mouse and keys as input and its Web Audio as sound. A hidden page is the
// game losing its focus. At the run's limit, or when the game quits, the loop stops with the last
// frame left on screen. With --bench-reference each frame is first drawn as the references of the
// frame before (its batches are still the painter's), then as itself, so the page shows the game.
class WebRunner {
public:
    // Called before each frame with the seconds since the start of the run.
    // Returns the frame time a replay names for the frame, if any.
    using InputFeed = std::function<std::optional<float>(Application& app, double seconds)>;
    // The run report after `frames` frames and `seconds` of the run, as JSON text.
    using ReportBuilder = std::function<std::string(long long frames, double seconds)>;
    // Called once, when the loop stops.
    using RunEnded = std::function<void(long long frames, double seconds)>;

    WebRunner(Application& app, WebSettings settings, InputFeed feed, ReportBuilder report, RunEnded ended);
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // Opens the canvas, the renderer and the sound, then hands the frames to the browser. Once
    // started it does not return: the browser's loop keeps the runner and goes on after main.
    // When it cannot start, returns why.
    static std::string Start(std::unique_ptr<WebRunner> runner);

    // Losing sight of the page pauses the game as losing the window's focus does.
    void SetPageVisible(bool visible);

private:
    bool Open(std::string& error);
    void OpenAudio();
    static void Tick(void* self);
    void Frame();
    // Steps the game by `realFrame` (unless a replay or a fixed step says otherwise) and draws it.
    void PlayFrame(double realFrame);
    void DrawReferences();
    bool LimitReached() const;
    void Stop();
    std::string Summary() const;

    Application& app_;
    WebSettings settings_;
    InputFeed feed_;
    ReportBuilder report_;
    RunEnded ended_;
    WebPage::ReportSource reportSource_;
    WebCanvas canvas_;
    FramePainter painter_;
    std::unique_ptr<WebInput> input_;
    long long frames_ = 0;
    double seconds_ = 0.0;
    double previousFrameAt_ = 0.0;
    // The page was hidden since the last frame: the time it was away is no frame time.
    bool returned_ = true;
    // The main thread's time in the frame before, paired with the time up to this one.
    double previousWork_ = 0.0;
    // With the references: the game's own part of the frame before, from its start to a finish.
    double gameFrame_ = 0.0;
    long long flatTriangles_ = 0;
    FrameTimings timings_{FrameTimings::Work::PageMainThread};
};
