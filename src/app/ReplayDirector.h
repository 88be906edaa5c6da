#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "platform/store/LastRunStore.h"
#include "platform/system/ReplayHost.h"

class Application;

// Plays the last run again in the running game: its scene built from its seed, its recorded
// input fed frame by frame at its own frame times, the person's own input read only for "Skip"
// (or Esc), and the store read but never written. Ends back on the menu when the run has played
// out, when skipped, or when the replay itself leaves its scene.
class ReplayDirector : public ReplayHost {
public:
    // `runFrameSeconds` is the fixed frame time the run was started with, if any. An earlier
    // launch's last run is read from `kept` once, here: only this session changes it after that,
    // and keeps it in memory too. One the game cannot read is moved aside, and none is offered.
    ReplayDirector(Application& app, std::optional<float> runFrameSeconds, LastRunStore& kept);

    // The last run's recording, as the store keeps it too.
    void Keep(std::string text) { lastRun_ = std::move(text); }
    // What the player should hear of the last run kept, such as its being moved aside; empty when
    // all is well.
    const std::string& Notice() const { return notice_; }
    bool HasLastRun() const override;
    std::string WatchLastRun() override;
    bool Watching() const { return player_ != nullptr; }

    // Before a scene is built: true when it is the replay's run, which this then sets up.
    bool PrepareScene(const std::string& sceneName);
    // Feeds the replay's input for the frame about to run; the frame time it must step.
    std::optional<float> Feed();

    // Why the recording cannot be replayed as it was made, in the player's words; empty when it can.
    static std::string Refusal(const InputScript& script, std::optional<float> runFrameSeconds);

    // How long the end of the run stays on screen before the menu comes back.
    static constexpr double kLingerSeconds = 3.0;

private:
    void TakeUp(LastRunStore& kept);
    void Begin();
    void End();
    bool SkipAsked();

    struct Saved {
        bool skipIntro = false;
        bool openingPlayed = false;
    };

    Application& app_;
    std::optional<float> runFrameSeconds_;
    std::string lastRun_;
    std::string notice_;
    std::unique_ptr<InputScriptPlayer> pending_;
    std::unique_ptr<InputScriptPlayer> player_;
    Saved saved_;
    bool leaving_ = false;
};
