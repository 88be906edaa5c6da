/*
 * Plays the game in an SDL window, from start-up through the frame loop to the closing report. Run
 * opens SDL, the window, the painter and the sound in that order, then hands over to Loop, which
 * for each frame gathers events and scripted input, steps the application, paints, saves any due
 * screenshot, swaps and waits. The settings choose where game time comes from, when the run ends
 * and what is measured. A failed screenshot is remembered in a shared flag and turns into the exit
 * code at the end.
 */
#include "desktop/DesktopRunner.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "desktop/SdlAudioDevice.h"
#include "desktop/SdlInput.h"
#include "desktop/Window.h"
#include "gl/Screenshot.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/system/Application.h"

namespace {

constexpr int kRunFailed = 1;
constexpr double kDefaultBenchSeconds = 10.0;

}  // namespace

// SDL's X11 start opens an input method, which reads the locale's table of compose sequences
// (thousands of lines, a character at a time: a tenth of the start-up). Those sequences only make
// typed text, and the game reads keys, never text, so an empty table does; a table the player
// names is still read.
void DesktopRunner::PrepareProcess() {
    // Has to run before Open starts SDL, which is when the variable takes effect.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

// Open sets the flag once SDL_Init has succeeded, so a run that never got SDL going does not shut
// it down.
DesktopRunner::SdlLifetime::~SdlLifetime() {
    if (started) SDL_Quit();
}

DesktopRunner::DesktopRunner(Application& app, const DesktopSettings& settings)
    : app_(app),
      settings_(settings),
      window_(std::make_unique<Window>()),
      input_(std::make_unique<SdlInput>()) {}

DesktopRunner::~DesktopRunner() = default;

// A failed Open gives exit code 1 with no frames and no seconds played. The runner lives on this
// stack frame, so its resources are released before the caller gets the outcome.
DesktopRunner::Outcome DesktopRunner::Run(Application& app, const DesktopSettings& settings,
                                          const InputFeed& feed) {
    DesktopRunner runner(app, settings);
    std::string error;
    if (!runner.Open(error)) {
        std::fprintf(stderr, "fogstep: %s; run with --headless to play without a window\n", error.c_str());
        return {kRunFailed, 0, 0.0};
    }
    return runner.Loop(feed);
}

bool DesktopRunner::Open(std::string& error) {
    // Hints come before SDL_Init because the driver choice is read there. With this one off, SDL
    // makes no mouse events out of touches, so one finger does not arrive as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Probing for a Wayland compositor that is not there prints its own complaint; with no
    // Wayland session, X11 is the only display worth trying.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A driver named in the environment wins over this choice, and an empty WAYLAND_DISPLAY counts
    // as no Wayland session.
    if (!std::getenv("SDL_VIDEODRIVER") && !(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    // Set before the remaining steps, so that a failure in any of them still shuts SDL down.
    sdl_.started = true;
    MarkStartup("SDL started");
    // Without a display SDL falls back to drawing off screen, where nobody would see the game.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // An off-screen driver passes only when the environment asked for that same one:
    // SDL_VIDEODRIVER=offscreen runs, while a fallback to offscreen with the variable unset is
    // refused.
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        error = "no display to open a window on";
        return false;
    }
    if (!window_->Open("Fogstep", settings_.windowWidth, settings_.windowHeight, error)) return false;
    MarkStartup("window and GL context");
    std::string fontWarning;
    // The reference drawings count only within a bench, the same condition Loop uses for
    // withReferences; keep the two in step.
    const FramePainter::Measures measures{settings_.stats || settings_.bench, settings_.stageFinish,
                                          settings_.bench && settings_.benchReference};
    // Needs the GL context the window has just made. A font problem comes back as a warning and
    // the run goes on; only `error` stops it.
    if (!painter_.Initialize(settings_.fontFile, error, fontWarning, measures)) return false;
    if (!fontWarning.empty()) std::fprintf(stderr, "fogstep: %s\n", fontWarning.c_str());
    MarkStartup("shaders and font");
    // Otherwise the swap would hold each frame to the display's refresh and hide its true cost.
    // WaitForNextFrame returns early in a bench, so it does not turn vsync on again.
    if (settings_.bench) window_->SetVsync(false);
    OpenAudio();
    MarkStartup("sound device");
    return true;
}

// After the first picture: the menu needs no pad to show, and pads already plugged in arrive as
// they would at any time.
void DesktopRunner::StartGamepads() {
    if (!input_->StartGamepads())
        app_.log().Log(std::string("No gamepads (") + SDL_GetError() + "): keys, mouse and touch only.");
    MarkStartup("gamepads");
}

// A missing sound device is logged and not treated as a failure: Open carries on and the
// application's device is not replaced here.
void DesktopRunner::OpenAudio() {
    std::string error;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error);
    if (!device) {
        app_.log().Log("No sound device (" + error + "): the game plays silently.");
        return;
    }
    app_.SetAudioDevice(std::move(device));
}

DesktopRunner::Outcome DesktopRunner::Loop(const InputFeed& feed) {
    const Clock::time_point start = Clock::now();
    Clock::time_point previous = start;
    double previousCpu = FrameTimings::ProcessCpuSeconds();
    const bool fixedStep = settings_.fixedFrameSeconds.has_value();
    const bool withReferences = settings_.bench && settings_.benchReference;
    // With the references drawn between frames, the game's own part of each is its frame time.
    double gameFrame = 0.0;
    long long frames = 0;
    double seconds = 0.0;
    // Both limits are tested before a frame, with the time of the frame before it. With a fixed
    // step of 0.25 and a limit of 1 second, the frames at 0, 0.25, 0.5, 0.75 and 1 are played,
    // five in all. A quit asked for during a frame lets that frame finish.
    while (!app_.QuitRequested() && !LimitReached(frames, seconds)) {
        const Clock::time_point frameStart = Clock::now();
        const double frameCpuStart = FrameTimings::ProcessCpuSeconds();
        const double realFrame =
            withReferences ? gameFrame : std::chrono::duration<double>(frameStart - previous).count();
        const double realCpu = frameCpuStart - previousCpu;
        previous = frameStart;
        previousCpu = frameCpuStart;
        PollEvents();
        input_->BeginFrame(app_.frontInput());
        app_.screenSize =
            Vec2(static_cast<float>(window_->PixelWidth()), static_cast<float>(window_->PixelHeight()));
        // Fixed-step time is multiplied out from the frame count and not summed, so rounding does
        // not build up: at a step of 0.25, frame 40 stands at exactly 10 seconds.
        seconds = fixedStep ? static_cast<double>(frames) * *settings_.fixedFrameSeconds
                            : std::chrono::duration<double>(frameStart - start).count();
        const std::optional<float> replayed = feed ? feed(app_, seconds) : std::nullopt;
        {
            // The enclosing braces end this scope before painting starts, so the simulation's
            // share holds the application's step alone.
            const StageClock::Scope simulationScope(&painter_.Clock(), FrameStage::Simulation);
            // A step returned by the feed comes first, then the fixed step, then the measured
            // time. A measured run starts with a step of 0, as no earlier frame exists to measure
            // from.
            app_.Frame(replayed    ? *replayed
                       : fixedStep ? *settings_.fixedFrameSeconds
                                   : static_cast<float>(frames == 0 ? 0.0 : realFrame));
        }
        if (frames == 0) MarkStartup("scene started");
        RenderFrame(realFrame);
        // Comes between painting and the swap, because the content of a GL back buffer is
        // undefined once it has been swapped.
        SaveScreenshots(seconds);
        Present();
        if (frames == 0) {
            FirstFrameShown();
            StartGamepads();
        }
        if (withReferences) {
            gameFrame = std::chrono::duration<double>(Clock::now() - frameStart).count();
            // The first frame is left out of the timings here and below, since it also carries the
            // scene's start.
            if (frames > 0) {
                timings_.Add(gameFrame, FrameTimings::ProcessCpuSeconds() - frameCpuStart,
                             painter_.Stats().drawCalls);
                DrawReferences();
            }
        } else if (frames > 0) {
            timings_.Add(realFrame, realCpu, painter_.Stats().drawCalls);
        }
        ++frames;
        WaitForNextFrame(frameStart);
    }
    // The sound card closes with SDL when the runner ends; whatever runs after plays nothing.
    app_.SetAudioDevice(std::make_unique<HeadlessAudioDevice>(app_.time()));
    if (settings_.bench || settings_.stats) {
        const std::string& quality = Application::QualityNames()[static_cast<size_t>(app_.QualityLevel())];
        std::printf("%s, %dx%d: %s\n%s\n", quality.c_str(), window_->PixelWidth(), window_->PixelHeight(),
                    timings_.Summary().c_str(),
                    painter_.Clock().Split().Summary(painter_.Clock().MethodName()).c_str());
        const std::string references = timings_.ReferenceSummary(flatTriangles_);
        if (!references.empty()) std::printf("%s\n", references.c_str());
        PrintFirstFrame();
    }
    return {failed_ ? kRunFailed : 0, frames, seconds};
}

void DesktopRunner::Present() {
    const StageClock::Scope presentScope(&painter_.Clock(), FrameStage::Present);
    window_->Present();
}

// The same frame again, twice, each timed from its first command to its swap: as only a clear,
// and as its visible triangles flat in one call. Gathering the triangles is left out of the time.
void DesktopRunner::DrawReferences() {
    const int width = window_->PixelWidth();
    const int height = window_->PixelHeight();
    // Measures wall and processor time around the drawing and its swap, so both references are
    // timed alike.
    const auto timed = [&](FrameTimings::Reference reference, const auto& draw) {
        const Clock::time_point wallStart = Clock::now();
        const double cpuStart = FrameTimings::ProcessCpuSeconds();
        draw();
        window_->Present();
        timings_.AddReference(reference, std::chrono::duration<double>(Clock::now() - wallStart).count(),
                              FrameTimings::ProcessCpuSeconds() - cpuStart);
    };
    timed(FrameTimings::Reference::ClearOnly, [&] { painter_.PaintClearOnly(width, height); });
    // Stays outside `timed` and ahead of the flat drawing, which paints what is gathered here.
    painter_.GatherFlatReference();
    timed(FrameTimings::Reference::FlatTriangles,
          [&] { flatTriangles_ = painter_.PaintFlatReference(width, height); });
}

void DesktopRunner::MarkStartup(const char* part) {
    if (settings_.startup) settings_.startup->Mark(part);
}

// The mark is made even when statistics are off; the text on screen needs both the statistics and
// a timeline. The mark must come first, since the time is read back from it.
void DesktopRunner::FirstFrameShown() {
    MarkStartup(StartupTimeline::kFirstFrame);
    if (!settings_.stats || !settings_.startup) return;
    const std::optional<double> ms = settings_.startup->MillisecondsTo(StartupTimeline::kFirstFrame);
    if (!ms) return;
    char line[96];
    std::snprintf(line, sizeof line, "first frame %.0f ms after start", *ms);
    std::string lines = line;
    // The buffer is reused for each part, and snprintf cuts a line at 95 characters.
    for (const StartupTimeline::Part& part : settings_.startup->Parts()) {
        std::snprintf(line, sizeof line, "\n  %s %.0f", part.name, part.milliseconds);
        lines += line;
    }
    painter_.ShowStartup(std::move(lines));
}

void DesktopRunner::PrintFirstFrame() const {
    if (!settings_.startup) return;
    const std::optional<double> ms = settings_.startup->MillisecondsTo(StartupTimeline::kFirstFrame);
    if (!ms) return;
    std::printf("start-up: %s\n", settings_.startup->Summary().c_str());
    std::printf("first frame shown %.0f ms after the program started\n", *ms);
}

// Only the first limit that is set counts: a frame count overrides seconds, and the bench's 10
// seconds apply when neither is given. With none of them the run lasts until a quit.
bool DesktopRunner::LimitReached(long long frames, double seconds) const {
    if (settings_.frames) return frames >= *settings_.frames;
    if (settings_.seconds) return seconds >= *settings_.seconds;
    if (settings_.bench) return seconds >= kDefaultBenchSeconds;
    return false;
}

void DesktopRunner::PollEvents() {
    const SdlInput::Screen screen{window_->PixelWidth(), window_->PixelHeight(), window_->PixelsPerPoint()};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                app_.Quit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.SetFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.SetFocus(true);
                break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, so holding F11 switches the mode once instead of
                // flickering between the two.
                if (!event.key.repeat && event.key.keysym.sym == SDLK_F11) window_->ToggleFullscreen();
                // Only noted here, as this frame is not painted yet; SaveScreenshots takes the
                // picture after painting.
                if (!event.key.repeat && event.key.keysym.sym == SDLK_F12) screenshotRequested_ = true;
                break;
            default:
                break;
        }
        // Each event is passed on, including those already acted on above.
        input_->Handle(event, app_.frontInput(), screen);
    }
}

void DesktopRunner::RenderFrame(double frameSeconds) {
    painter_.Paint(app_.activeScene(), window_->PixelWidth(), window_->PixelHeight(), app_.QualityLevel(),
                   settings_.stats, frameSeconds);
}

void DesktopRunner::SaveScreenshots(double seconds) {
    if (!settings_.screenshotFile.empty() && !screenshotTaken_ &&
        seconds >= settings_.screenshotAt.value_or(0.0)) {
        // Set before saving, so a failed attempt is not repeated every frame. With a fixed step of
        // 0.5 and screenshotAt 2, the fifth frame is the one saved. The quit follows even when
        // saving fails.
        screenshotTaken_ = true;
        SaveScreenshot(settings_.screenshotFile);
        if (settings_.quitAfterScreenshot) app_.Quit();
    }
    if (screenshotRequested_) {
        screenshotRequested_ = false;
        SaveScreenshot(Screenshot::NextFreeName());
    }
}

// A failure does not stop the run, but it makes the final exit code 1, for F12 pictures as well.
void DesktopRunner::SaveScreenshot(const std::string& path) {
    std::string error;
    if (Screenshot::Save(path, window_->PixelWidth(), window_->PixelHeight(), error)) {
        app_.log().Log("Screenshot saved to " + path);
    } else {
        std::fprintf(stderr, "fogstep: %s\n", error.c_str());
        failed_ = true;
    }
}

void DesktopRunner::WaitForNextFrame(Clock::time_point frameStart) {
    if (settings_.bench) return;
    const int target = app_.targetFrameRate;
    // Vsync is set again only when the target changes, not on every frame.
    if (target != pacedTarget_) {
        // Vsync paces the frames when the display is fast enough for the target; else we sleep.
        pacedTarget_ = target;
        const bool wantVsync = target <= 0 || window_->RefreshRate() >= target;
        // True only if vsync was both wanted and granted.
        vsync_ = window_->SetVsync(wantVsync) && wantVsync;
    }
    // A positive target is slept for even under vsync: 30 on a 60 Hz display gives frames of 33.3
    // ms. Without a target, vsync alone sets the pace, and if it was refused, 60 a second keeps
    // the loop from spinning.
    const int pace = target > 0 ? target : (vsync_ ? 0 : 60);
    if (pace <= 0) return;
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / pace));
    // Counted from this frame's start, so work already done shortens the sleep; a frame that ran
    // over returns at once, and the lost time is not made up later.
    std::this_thread::sleep_until(frameStart + frameLength);
}
