#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Comfort.h"
#include "platform/system/DebugLog.h"
#include "platform/system/Diagnostics.h"
#include "platform/time/Time.h"

class ReplayHost;
class Scene;

// Fills a freshly created scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

// The process-wide engine: clocks, input, log, store, audio, the registered scenes and the
// one loaded scene, and the frame loop that drives it.
class Application {
public:
    struct Options {
        std::string dataDirectory;  // empty: the default location of the store
        // The key the game banks its players' amount under, for the build's own store
        // (KeyValueStore::BankedKey); a launcher's openStore names it itself.
        std::string bankedKey;
        bool developmentRun = true;
        bool mobile = false;
        bool echoLog = false;
        // Makes and opens the store of the run; empty: the build's own (SQLite in dataDirectory
        // on the desktop).
        std::function<std::unique_ptr<KeyValueStore>(DebugLog&)> openStore;
    };

    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Time& time() { return time_; }
    // The input the game reads: the player's, or a replay's while one plays.
    Input& input() { return replayInput_ ? *replayInput_ : input_; }
    // The input the front end feeds from the window: always the person at it.
    Input& frontInput() { return input_; }
    DebugLog& log() { return log_; }
    Diagnostics& diagnostics() { return diagnostics_; }
    // While a replay plays, the game reads the stored values and its writes go nowhere.
    KeyValueStore& store() { return replayStore_ ? *replayStore_ : *store_; }
    // The finished runs: the store's, unless the launch seeded a history of its own; while a replay
    // plays, a copy of them that forgets what the replay adds.
    RunHistory& history();
    void UseHistory(std::unique_ptr<RunHistory> history) { history_ = std::move(history); }
    AudioMixer& mixer() { return mixer_; }
    AudioDevice& audio() { return *audio_; }
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);

    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    std::optional<int> SceneIndexByName(const std::string& name) const;
    // The build index and name of every registered scene, by build index.
    std::vector<std::pair<int, std::string>> SceneNames() const;
    // The current scene is replaced at the end of the frame (at once when none is loaded yet).
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    Scene* activeScene() { return scene_.get(); }
    std::string ActiveSceneName() const;

    // A replay takes the game's input and keeps its writes from the store until it ends.
    void BeginReplay();
    void EndReplay();
    bool Replaying() const { return replayInput_ != nullptr; }

    // One frame of the engine, which took realSeconds of real time.
    void Frame(float realSeconds);

    // The front end reports the window losing or regaining focus; the loaded scene's components
    // hear of each change through OnApplicationFocus.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return hasFocus_; }

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // -1 runs as fast as the front end can.
    int targetFrameRate = -1;
    // Driven by the autoplay bot or a benchmark: nobody is at the window to answer it.
    bool automatedRun = false;
    // The quality level was asked for on the command line: it rules this run, and the stored
    // setting is neither applied nor overwritten until the player picks a level in the menu.
    bool qualityFromCommandLine = false;
    // Scripted runs timed from the start of play leave the opening narrative out.
    bool skipIntro = false;
    // The game's opening narrative has played to its end in this launch.
    bool openingPlayed = false;
    // A --dev run: the title screen offers the sandbox scenes beside the game.
    bool developerTools = false;
    // Reduced motion, the clear palette and large text, as the player chose them.
    Comfort comfort;
    // The seed the next game run plays its strip from, and whether it is the day's strip: set by the
    // launch's --seed and the menu's Daily button, taken by the game scene as it is built. Empty:
    // that run draws a seed of its own.
    struct RunSeed {
        uint64_t seed = 0;
        bool daily = false;
    };
    std::optional<RunSeed> nextRun;
    // The UTC day taken as today (YYYY-MM-DD) for the daily strip; empty: the clock's.
    std::string today;
    // The file the game's numbers were read from this launch, as the run report names it.
    std::string tuningFile;
    // Told each scene's name just before it is built, so a run can be set up before its first object.
    std::function<void(const std::string& sceneName)> sceneBuilding;
    // Plays the last run again for the game's "Watch replay" buttons; none in a bare engine.
    ReplayHost* replays = nullptr;
    // The window (or the simulated screen of a headless run) in pixels.
    Vec2 screenSize{540.0f, 960.0f};
    static const std::vector<std::string>& QualityNames();
    int QualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level);

private:
    struct SceneEntry {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };

    const SceneEntry* FindScene(int buildIndex) const;
    void SwapScene();

    DebugLog log_;
    Diagnostics diagnostics_;
    Time time_;
    Input input_;
    std::unique_ptr<Input> replayInput_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<KeyValueStore> replayStore_;
    std::unique_ptr<RunHistory> history_;
    std::unique_ptr<RunHistory> replayHistory_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> audio_;
    std::vector<SceneEntry> scenes_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingScene_;
    int qualityLevel_ = 1;
    bool quitRequested_ = false;
    bool hasFocus_ = true;
};
