#include "app/GameLauncher.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/HistoryFileReader.h"
#include "app/InputScript.h"
#include "app/ReplayDirector.h"
#include "app/RunInputs.h"
#include "app/UiLocator.h"
#include "core/Random.h"
#include "frontend/ComfortPrefs.h"
#include "frontend/DailyStrip.h"
#include "frontend/KeyBindingStore.h"
#include "frontend/StoreKeys.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SoundBank.h"
#include "scenes/TuningReader.h"
#include "scenes/game/StoryRig.h"
#include "scenes/lab/LabScene.h"

namespace {

constexpr int kRunFailed = 1;

void PrintError(const std::string& program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
}

// The options of the run, or the exit status when the command line is all there is to do: a
// mistake in it, --help or --version.
std::optional<int> ReadOptions(const std::string& program, const std::vector<std::string>& arguments,
                               RunOptions& options) {
    CommandLine::Result parsed = CommandLine::Parse(arguments);
    if (!parsed.ok()) {
        PrintError(program, parsed.error);
        std::fprintf(stderr, "\n%s", CommandLine::Usage(program).c_str());
        return CommandLine::kUsageStatus;
    }
    options = std::move(parsed.options);
    if (options.help) {
        std::printf("%s", CommandLine::Usage(program).c_str());
        return 0;
    }
    if (options.version) {
        std::printf("%s\n", CommandLine::VersionText().c_str());
        return 0;
    }
    return std::nullopt;
}

// A recording sets up its run as it was made, where the command line does not say otherwise.
void TakeRecordedRun(const InputScript::Header& header, RunOptions& options) {
    if (!options.seed) options.seed = header.seed;
    if (options.scene.empty()) options.scene = header.scene;
    if (header.intro == false) options.skipIntro = true;
}

// The exit status for a script that cannot be played, or nothing when it can.
std::optional<int> LoadInputs(const std::string& program, RunOptions& options, RunInputs& inputs) {
    if (!options.inputFile.empty()) {
        InputScript::Result script = InputScript::Load(options.inputFile);
        if (!script.ok()) {
            PrintError(program, script.error);
            return kRunFailed;
        }
        if (script.script.IsRecording()) {
            // A recording that would drift is refused like any option that cannot be followed.
            if (std::string refusal = ReplayDirector::Refusal(script.script, options.frameSeconds);
                !refusal.empty()) {
                PrintError(program,
                           options.inputFile + ": " + refusal + "; this is " + CommandLine::VersionText() +
                               ", and it plays recordings of its own version at their own frame times");
                return CommandLine::kUsageStatus;
            }
            TakeRecordedRun(script.script.RunHeader(), options);
        }
        // A windowed run without --dt follows the real clock.
        const std::optional<float> runFrameSeconds =
            options.headless ? std::optional<float>(options.FixedFrameSeconds()) : options.frameSeconds;
        if (std::string notice = script.script.FrameTimeNotice(runFrameSeconds);
            !notice.empty() && !script.script.IsRecording())
            PrintError(program, notice);
        inputs.SetScript(std::make_unique<InputScriptPlayer>(std::move(script.script), UiLocator::CentreOf));
    }
    if (options.autoplay) inputs.SetAutoplay(std::make_unique<Autoplay>());
    return std::nullopt;
}

// The run's story catalogue, read once for every scene that plays it. One brought by the player,
// or one a Lab opens an event of, must be sound before any scene is built; a broken shipped one
// only turns the story events off.
bool ReadStory(const std::string& program, const RunOptions& options, const LabLayout* lab,
               StoryCatalogue& catalogue) {
    catalogue = StoryRig::Read(options.storyCatalogueFile);
    if (options.storyCatalogueFile.empty() && !(lab && lab->story)) return true;
    if (!catalogue->ok()) {
        PrintError(program, catalogue->error);
        return false;
    }
    if (!lab) return true;
    const std::string catalogueFile =
        options.storyCatalogueFile.empty() ? StoryRig::DefaultCatalogueFile() : options.storyCatalogueFile;
    const std::string layoutFile =
        options.layoutFile.empty() ? LabScene::DefaultLayoutFile() : options.layoutFile;
    const std::string error =
        LabLayoutReader::CheckStory(*lab, layoutFile, catalogue->events->size(), catalogueFile);
    if (!error.empty()) {
        PrintError(program, error);
        return false;
    }
    return true;
}

// The game's numbers for every scene of the run: the shipped file unless --tuning names another.
bool ReadTuning(const std::string& program, const RunOptions& options,
                std::shared_ptr<const Tuning>& tuning) {
    const TuningReader::Result read =
        TuningReader::Read(options.tuningFile.empty() ? TuningReader::DefaultFile() : options.tuningFile);
    if (!read.ok()) {
        PrintError(program, read.error);
        return false;
    }
    tuning = read.tuning;
    return true;
}

// The Lab's layout when the run plays the Lab; false when the layout cannot be used.
bool ReadLab(const std::string& program, const RunOptions& options,
             const std::shared_ptr<const Tuning>& tuning, std::shared_ptr<const LabLayout>& lab) {
    if (!LabScene::IsNamedBy(options.scene)) return true;
    LabLayoutReader::Result layout = LabScene::ReadLayout(options.layoutFile, tuning);
    if (!layout.ok()) {
        PrintError(program, layout.error);
        return false;
    }
    lab = layout.layout;
    return true;
}

// The history the launch shows instead of the stored one, when it names a file; false when the file
// cannot be used.
bool ReadHistory(const std::string& program, const RunOptions& options,
                 std::unique_ptr<RunHistory>& history) {
    if (options.historyFile.empty()) return true;
    HistoryFileReader::Result read = HistoryFileReader::Read(options.historyFile);
    if (!read.ok()) {
        PrintError(program, read.error);
        return false;
    }
    history = std::move(read.history);
    return true;
}

std::unique_ptr<Application> MakeApplication(const std::string& program, const RunOptions& options,
                                             std::unique_ptr<RunHistory> history) {
    Application::Options appOptions;
    appOptions.dataDirectory = options.dataDirectory;
    appOptions.bankedKey = StoreKeys::kGold;
    // Every run on this machine that is not started as a mobile one reads the development keys;
    // --dev adds the diagnostics on stderr.
    appOptions.developmentRun = !options.mobile;
    appOptions.mobile = options.mobile;
    appOptions.echoLog = options.developmentRun;
    auto app = std::make_unique<Application>(appOptions);
    // A development run already echoes these with the rest of the log.
    if (!appOptions.echoLog) {
        for (const std::string& notice : app->store().Notices()) PrintError(program, notice);
    }
    KeyBindingStore::Load(app->store(), app->input().Bindings());
    app->screenSize = Vec2(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight));
    app->automatedRun = options.autoplay || options.bench;
    app->today = options.date;
    if (history) app->UseHistory(std::move(history));
    if (options.daily) app->nextRun = Application::RunSeed{DailyStrip::SeedOf(DailyStrip::Today(*app)), true};
    if (options.seed) app->nextRun = Application::RunSeed{*options.seed, false};
    if (app->nextRun) Random::Seed(app->nextRun->seed);
    if (options.quality) {
        app->SetQualityLevel(*options.quality);
        app->qualityFromCommandLine = true;
    }
    app->skipIntro = options.skipIntro;
    ComfortPrefs::Load(*app);
    app->developerTools = options.developmentRun;
    return app;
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

int RunHeadless(GameSession& session) {
    Application& app = session.app();
    const RunOptions& options = session.options();
    HeadlessRunner runner(app, options.FixedFrameSeconds());
    std::optional<float> frameTime;
    runner.SetInputScript(
        [&](Input&, long long, double seconds) { frameTime = session.FeedInputs(seconds); });
    runner.SetFrameClock([&] { return frameTime; });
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
    return session.Finish(0, runner.Frames(), runner.Seconds());
}

// A window shows the title while the sounds are made, or read back from where an earlier launch
// kept them beside the settings; a headless run makes them all first, as it has nothing to show
// meanwhile.
std::shared_ptr<const SoundBank> StartSounds(Application& app, const RunOptions& options) {
    if (options.headless) return SoundBank::Build();
    const std::string dataFolder = app.store().DataFolder();
    return SoundBank::Start(dataFolder.empty() ? std::string() : ClipCache::FolderIn(dataFolder));
}

int RefuseWindow(GameSession& session) {
    std::fprintf(stderr, "fogstep: this build has no window; run it with --headless\n");
    return session.Finish(kRunFailed, 0, 0.0);
}

}  // namespace

int GameLauncher::Main(int argc, char** argv, const WindowedFrontEnd& windowed) {
    StartupTimeline startup;
    // Under a file-size limit a write past it then fails like one to a full disk, which the store
    // and the report handle, instead of ending the game with the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Run(argc > 0 ? argv[0] : "fogstep", arguments, windowed, std::move(startup));
}

int GameLauncher::Run(const std::string& program, const std::vector<std::string>& arguments,
                      const WindowedFrontEnd& windowed, StartupTimeline startup) {
    RunOptions options;
    if (std::optional<int> status = ReadOptions(program, arguments, options)) return *status;
    if (options.stats || options.bench) startup.SwitchOn();
    startup.Mark("options");
    RunInputs inputs;
    std::shared_ptr<const Tuning> tuning;
    std::shared_ptr<const LabLayout> lab;
    StoryCatalogue story;
    std::unique_ptr<RunHistory> history;
    if (std::optional<int> refused = LoadInputs(program, options, inputs)) return *refused;
    if (!ReadTuning(program, options, tuning) || !ReadLab(program, options, tuning, lab) ||
        !ReadStory(program, options, lab.get(), story) || !ReadHistory(program, options, history))
        return kRunFailed;
    startup.Mark("content files");

    auto session = std::make_unique<GameSession>(program, options, std::move(inputs),
                                                 MakeApplication(program, options, std::move(history)));
    startup.Mark("store and settings");
    const std::shared_ptr<const SoundBank> sounds = StartSounds(session->app(), options);
    startup.Mark("sound bank started");
    SceneRegistry::RegisterAll(session->app(), sounds, lab, story, tuning);
    if (!LoadFirstScene(session->app(), options.scene)) {
        PrintError(program, CommandLine::UnknownScene(options.scene, SceneRegistry::Names()));
        return CommandLine::kUsageStatus;
    }
    startup.Mark("scene built");
    session->startup() = std::move(startup);
    if (options.headless) return RunHeadless(*session);
    if (!windowed) return RefuseWindow(*session);
    const int status = windowed(std::move(session));
    if (options.stats || options.bench)
        std::printf("sound synthesis: %s\n", sounds->SynthesisSummary().c_str());
    return status;
}
