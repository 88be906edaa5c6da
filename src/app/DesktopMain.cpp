// The desktop program: the game in an SDL window, or headless with --headless.

#include <memory>
#include <utility>

#include "app/GameLauncher.h"
#include "app/GameSession.h"
#include "desktop/DesktopRunner.h"
#include "platform/system/Application.h"

namespace {

// An option added for the window reaches the runner only once it is copied here as well.
DesktopSettings DesktopSettingsFor(const RunOptions& options) {
    DesktopSettings settings;
    settings.windowWidth = options.windowWidth;
    settings.windowHeight = options.windowHeight;
    settings.fontFile = options.fontFile;
    settings.fixedFrameSeconds = options.frameSeconds;
    settings.frames = options.frames;
    settings.seconds = options.seconds;
    settings.bench = options.bench;
    settings.stats = options.stats;
    settings.benchReference = options.benchReference;
    settings.stageFinish = options.stageFinish;
    settings.screenshotFile = options.screenshotFile;
    settings.screenshotAt = options.screenshotAt;
    settings.quitAfterScreenshot = options.quitAfterScreenshot;
    return settings;
}

// Called by GameLauncher once the first scene is loaded, and not for a --headless run. The session
// stays owned by this function until it returns, so the timeline pointer and the reference held by
// the frame callback remain valid throughout DesktopRunner::Run.
int RunInWindow(std::unique_ptr<GameSession> session) {
    DesktopSettings settings = DesktopSettingsFor(session->options());
    settings.startup = &session->startup();
    const DesktopRunner::Outcome outcome = DesktopRunner::Run(
        session->app(), settings, [&](Application&, double seconds) { return session->FeedInputs(seconds); });
    // Finish needs the live session and may change the status: an outcome of 0 becomes 1 when the
    // report cannot be written.
    return session->Finish(outcome.exitStatus, outcome.frames, outcome.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    DesktopRunner::PrepareProcess();
    return GameLauncher::Main(argc, argv, RunInWindow);
}
