/*
 * Drives one launch from frame to frame: feeds scripted or automatic input, records each game run,
 * and saves the recording and report at the end. Building a scene calls PrepareScene, which
 * settles the seed and leaves the run's start in nextRun_; the next FeedInputs notices the new
 * scene and starts the recorder from it. Finish comes last, after the final frame.
 */
#include "app/GameSession.h"

#include <cstdio>

#include "Version.h"
#include "app/RunReport.h"
#include "core/PlayerRun.h"
#include "platform/system/Application.h"
#include "platform/system/RegularFile.h"
#include "scenes/GameScene.h"
#include "scenes/game/RunHistoryRig.h"

namespace {

constexpr int kRunFailed = 1;

}  // namespace

GameSession::GameSession(std::string program, RunOptions options, RunInputs inputs,
                         std::unique_ptr<Application> app)
    : program_(std::move(program)),
      options_(std::move(options)),
      inputs_(std::move(inputs)),
      app_(std::move(app)) {
    director_ = std::make_unique<ReplayDirector>(*app_, options_.frameSeconds, app_->store().LastRun());
    if (!director_->Notice().empty() && !options_.developmentRun) PrintError(director_->Notice());
    app_->replays = director_.get();
    // The hook captures this, so the destructor clears it, along with the replays pointer, before
    // director_ and then app_ are destroyed.
    app_->sceneBuilding = [this](const std::string& sceneName) { PrepareScene(sceneName); };
}

GameSession::~GameSession() {
    app_->sceneBuilding = nullptr;
    app_->replays = nullptr;
}

void GameSession::PrepareScene(const std::string& sceneName) {
    // Counted ahead of the early return, so FollowRun also notices scenes that start no recording.
    ++scenesBuilt_;
    if (director_->PrepareScene(sceneName) || sceneName != kRunScene) return;
    // The run's seed is settled here, before its scene is built, so the recording names the seed the
    // game scene then plays: the launch's or the Daily button's, else one drawn for it.
    if (!app_->nextRun) app_->nextRun = Application::RunSeed{RunHistoryRig::DrawSeed(), false};
    const uint64_t seed = app_->nextRun->seed;
    const std::optional<float> frameSeconds =
        options_.headless ? std::optional<float>(options_.FixedFrameSeconds()) : options_.frameSeconds;
    nextRun_ =
        InputRecorder::Start{FOGSTEP_VERSION, seed, sceneName, GameScene::WantsOpening(*app_), frameSeconds};
}

std::optional<float> GameSession::FeedInputs(double seconds) {
    // While a replay is watched, neither the inputs nor the recorder run, so a replay is not
    // recorded again.
    if (director_->Watching()) return director_->Feed();
    inputs_.Feed(*app_, seconds);
    // Must precede Observe, so that a new run's recorder has begun before its first frame is
    // observed.
    FollowRun();
    recorder_.Observe(*app_);
    return inputs_.FrameTime();
}

void GameSession::FollowRun() {
    // The counts differ on the first feed after a build: 1 against 0 for the launch's first scene.
    if (followedScene_ != scenesBuilt_) {
        followedScene_ = scenesBuilt_;
        // A run left before death is kept here, before Begin or the reset below replaces its
        // recording.
        if (recorder_.Recording() && !runKept_) KeepLastRun();
        if (nextRun_) {
            recorder_.Begin(*app_, *nextRun_);
            nextRun_.reset();
            runKept_ = false;
        } else if (recorder_.Recording()) {
            recorder_ = InputRecorder();
        }
        return;
    }
    if (recorder_.Recording() && !runKept_ && PlayerRun::isDead) KeepLastRun();
}

void GameSession::KeepLastRun() {
    // Marks the run kept, so a death followed by a scene change or Finish saves it once.
    runKept_ = true;
    std::string text = recorder_.Text();
    // The director gets the text first, because Save then takes it by move.
    director_->Keep(text);
    // The store's keeper, asked each time: a store that stops saving part-way hands out another.
    app_->store().LastRun().Save(std::move(text));
}

void GameSession::WriteRecording() {
    if (options_.recordFile.empty()) return;
    std::string error;
    if (!recorder_.Recording()) {
        PrintError("nothing to write to " + options_.recordFile + ": the run never reached the game");
        return;
    }
    if (!RegularFile::Write(options_.recordFile, recorder_.Text(), error)) PrintError(error);
}

int GameSession::Finish(int status, long long frames, double seconds) {
    recorder_.Close(*app_);
    if (recorder_.Recording() && !runKept_) KeepLastRun();
    WriteRecording();
    app_->store().LastRun().Wait();
    if (options_.reportFile.empty()) return status;
    std::string error;
    if (!RunReport::Write(RunReport::Build(*app_, frames, seconds), options_.reportFile, error)) {
        // Only success is replaced: 0 becomes 1, while a status that already reports a failure is
        // returned unchanged.
        PrintError(error);
        if (status == 0) status = kRunFailed;
    }
    return status;
}

void GameSession::PrintError(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), message.c_str());
}
