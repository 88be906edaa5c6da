#include "app/GameLauncher.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "app/RunInputs.h"
#include "app/RunReport.h"
#include "app/UiLocator.h"
#include "core/Random.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "scenes/LabScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StoryPanelBuilder.h"
#include "scenes/StoryRig.h"
#include "scenes/TuningReader.h"
#include "story/StoryCatalogueReader.h"

#ifdef FOGSTEP_HAS_DESKTOP
#include "desktop/DesktopRunner.h"
#endif

namespace {

constexpr int kRunFailed = 1;

struct RunResult {
    int status = 0;
    long long frames = 0;
    double seconds = 0.0;
};

void PrintError(const std::string& program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
}

std::optional<int> ParseIndex(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 6) {
        return std::nullopt;
    }
    return std::stoi(text);
}

bool LoadFirstScene(Application& app, const std::string& scene) {
    if (scene.empty()) return app.LoadScene(0);
    if (std::optional<int> index = ParseIndex(scene)) return app.LoadScene(*index);
    return app.LoadScene(scene);
}

long long HeadlessFrameBudget(const RunOptions& options) {
    if (options.frames) return *options.frames;
    const double seconds = options.seconds.value_or(GameLauncher::kDefaultHeadlessSeconds);
    // A duration beyond any frame count means running until quit; the cast itself would overflow.
    constexpr double kMostFrames = 1e18;
    return static_cast<long long>(
        std::min(kMostFrames, std::ceil(seconds / options.FixedFrameSeconds() - 1e-9)));
}

RunResult RunHeadless(Application& app, const RunOptions& options, RunInputs& inputs) {
    HeadlessRunner runner(app, options.FixedFrameSeconds());
    runner.SetInputScript([&](Input&, long long, double seconds) { inputs.Feed(app, seconds); });
    const auto started = std::chrono::steady_clock::now();
    runner.Step(HeadlessFrameBudget(options));
    if (options.stats) {
        const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - started;
        const double perFrame =
            runner.Frames() > 0 ? wall.count() / static_cast<double>(runner.Frames()) : 0.0;
        std::printf("frames %lld, simulated %.3f s, %.3f ms of work per frame, %zu objects\n",
                    runner.Frames(), runner.Seconds(), perFrame,
                    app.activeScene() ? app.activeScene()->ObjectCount() : size_t{0});
    }
    return {0, runner.Frames(), runner.Seconds()};
}

#ifdef FOGSTEP_HAS_DESKTOP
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
    settings.screenshotFile = options.screenshotFile;
    settings.screenshotAt = options.screenshotAt;
    settings.quitAfterScreenshot = options.quitAfterScreenshot;
    return settings;
}
#endif

RunResult RunWindowed(Application& app, const RunOptions& options, RunInputs& inputs) {
#ifdef FOGSTEP_HAS_DESKTOP
    DesktopRunner::Outcome outcome =
        DesktopRunner::Run(app, DesktopSettingsFor(options),
                           [&](Application& running, double seconds) { inputs.Feed(running, seconds); });
    return {outcome.exitStatus, outcome.frames, outcome.seconds};
#else
    (void)app;
    (void)options;
    (void)inputs;
    std::fprintf(stderr, "fogstep: this build has no window; run it with --headless\n");
    return {kRunFailed, 0, 0.0};
#endif
}

}  // namespace

int GameLauncher::Main(int argc, char** argv) {
    // Under a file-size limit a write past it then fails like one to a full disk, which the store
    // and the report handle, instead of ending the game with the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Run(argc > 0 ? argv[0] : "fogstep", arguments);
}

int GameLauncher::Run(const std::string& program, const std::vector<std::string>& arguments) {
    CommandLine::Result parsed = CommandLine::Parse(arguments);
    if (!parsed.ok()) {
        PrintError(program, parsed.error);
        std::fprintf(stderr, "\n%s", CommandLine::Usage(program).c_str());
        return CommandLine::kUsageStatus;
    }
    const RunOptions& options = parsed.options;
    if (options.help) {
        std::printf("%s", CommandLine::Usage(program).c_str());
        return 0;
    }
    if (options.version) {
        std::printf("%s\n", CommandLine::VersionText().c_str());
        return 0;
    }

    RunInputs inputs;
    if (!options.inputFile.empty()) {
        InputScript::Result script = InputScript::Load(options.inputFile);
        if (!script.ok()) {
            PrintError(program, script.error);
            return kRunFailed;
        }
        // A windowed run without --dt follows the real clock.
        const std::optional<float> runFrameSeconds =
            options.headless ? std::optional<float>(options.FixedFrameSeconds()) : options.frameSeconds;
        if (std::string notice = script.script.FrameTimeNotice(runFrameSeconds); !notice.empty())
            PrintError(program, notice);
        inputs.SetScript(std::make_unique<InputScriptPlayer>(std::move(script.script), UiLocator::CentreOf));
    }

    if (options.autoplay) inputs.SetAutoplay(std::make_unique<Autoplay>());

    const TuningReader::Result tuning =
        TuningReader::Read(options.tuningFile.empty() ? TuningReader::DefaultFile() : options.tuningFile);
    if (!tuning.ok()) {
        PrintError(program, tuning.error);
        return kRunFailed;
    }

    std::shared_ptr<const LabLayout> lab;
    if (LabScene::IsNamedBy(options.scene)) {
        LabLayoutReader::Result layout = LabScene::ReadLayout(options.layoutFile, tuning.tuning);
        if (!layout.ok()) {
            PrintError(program, layout.error);
            return kRunFailed;
        }
        lab = layout.layout;
    }

    // A catalogue brought by the player, or one a Lab opens an event of, is checked before any
    // scene is built.
    if (!options.storyCatalogueFile.empty() || (lab && lab->story)) {
        const std::string catalogueFile = options.storyCatalogueFile.empty()
                                              ? StoryRig::DefaultCatalogueFile()
                                              : options.storyCatalogueFile;
        StoryCatalogueReader::Result catalogue =
            StoryCatalogueReader::Read(catalogueFile, StoryPanelBuilder::kPresentation);
        if (!catalogue.ok()) {
            PrintError(program, catalogue.error);
            return kRunFailed;
        }
        const std::string layoutFile =
            options.layoutFile.empty() ? LabScene::DefaultLayoutFile() : options.layoutFile;
        if (std::string error =
                lab ? LabLayoutReader::CheckStory(*lab, layoutFile, catalogue.events->size(), catalogueFile)
                    : std::string();
            !error.empty()) {
            PrintError(program, error);
            return kRunFailed;
        }
    }

    Application::Options appOptions;
    appOptions.dataDirectory = options.dataDirectory;
    // Every run on this machine that is not started as a mobile one reads the development keys;
    // --dev adds the diagnostics on stderr.
    appOptions.developmentRun = !options.mobile;
    appOptions.mobile = options.mobile;
    appOptions.echoLog = options.developmentRun;
    Application app(appOptions);
    // A development run already echoes these with the rest of the log.
    if (!appOptions.echoLog) {
        for (const std::string& notice : app.store().Notices()) PrintError(program, notice);
    }
    app.screenSize = Vec2(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight));
    app.automatedRun = options.autoplay || options.bench;
    if (options.seed) Random::Seed(*options.seed);
    if (options.quality) {
        app.SetQualityLevel(*options.quality);
        app.qualityFromCommandLine = true;
    }
    app.skipIntro = options.skipIntro;
    app.developerTools = options.developmentRun;
    SceneRegistry::RegisterAll(app, lab, options.storyCatalogueFile, tuning.tuning);
    if (!LoadFirstScene(app, options.scene)) {
        PrintError(program, CommandLine::UnknownScene(options.scene, SceneRegistry::Names()));
        return CommandLine::kUsageStatus;
    }

    RunResult result =
        options.headless ? RunHeadless(app, options, inputs) : RunWindowed(app, options, inputs);
    if (!options.reportFile.empty()) {
        std::string error;
        if (!RunReport::Write(RunReport::Build(app, result.frames, result.seconds), options.reportFile,
                              error)) {
            PrintError(program, error);
            if (result.status == 0) result.status = kRunFailed;
        }
    }
    return result.status;
}
