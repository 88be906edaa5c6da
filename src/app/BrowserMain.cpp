// The browser's program: the game in the page's canvas. The page hands over its query string as
// the one argument; the game reads it as its command line.

#include <string>

#include "app/GameLauncher.h"
#include "app/GameSession.h"
#include "app/QueryArguments.h"
#include "app/RunReport.h"
#include "platform/system/Application.h"
#include "web/WebPage.h"
#include "web/WebRunner.h"

namespace {

constexpr int kRunFailed = 1;

WebSettings WebSettingsFor(const RunOptions& options) {
    WebSettings settings;
    settings.fontFile = options.fontFile;
    settings.fixedFrameSeconds = options.frameSeconds;
    settings.frames = options.frames;
    settings.seconds = options.seconds;
    settings.stats = options.stats;
    settings.summary = options.stats || options.bench;
    settings.stageFinish = options.stageFinish;
    settings.benchReference = options.benchReference;
    return settings;
}

// Hands the session to the browser's frame loop, which keeps it for as long as the page lives.
// Returns only when the game could not start in the page.
int PlayInPage(std::unique_ptr<GameSession> owned) {
    GameSession* session = owned.release();
    auto runner = std::make_unique<WebRunner>(
        session->app(), WebSettingsFor(session->options()),
        [session](Application&, double seconds) { return session->FeedInputs(seconds); },
        [session](long long frames, double seconds) {
            return RunReport::Build(session->app(), frames, seconds).dump();
        },
        [session](long long frames, double seconds) { session->Finish(0, frames, seconds); });
    const std::string error = WebRunner::Start(std::move(runner));
    std::unique_ptr<GameSession> failed(session);
    failed->PrintError(error);
    return failed->Finish(kRunFailed, 0, 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string query = argc > 1 ? argv[1] : "";
    const int status = GameLauncher::Run("fogstep", QueryArguments::FromQuery(query), PlayInPage);
    // The game never reached the page's frame loop: the page shows what was printed.
    if (status != 0) {
        WebPage::Failed({});
    } else {
        WebPage::Finished();
    }
    return status;
}
