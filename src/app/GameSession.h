#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/InputRecorder.h"
#include "app/ReplayDirector.h"
#include "app/RunInputs.h"
#include "app/RunOptions.h"
#include "platform/system/StartupTimeline.h"

class Application;

// Everything a running game needs, held on the heap so that it outlives the function that made
// it: the browser's frame loop keeps playing after main has returned. Made by GameLauncher with
// its first scene loaded; a front end plays it and then calls Finish.
class GameSession {
public:
    GameSession(std::string program, RunOptions options, RunInputs inputs, std::unique_ptr<Application> app);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Application& app() { return *app_; }
    const RunOptions& options() const { return options_; }
    const std::string& program() const { return program_; }
    // Where the time to the first frame goes; noted only for --stats and --bench.
    StartupTimeline& startup() { return startup_; }

    // What plays in place of a person, before the frame that starts `seconds` into the run, and
    // what the game's run records of it. The frame time that frame must step when a replay names
    // one.
    std::optional<float> FeedInputs(double seconds);
    // Writes the report the command line asked for; the run's exit status, which a report that
    // could not be written turns into a failure.
    int Finish(int status, long long frames, double seconds);
    // "program: message" on stderr.
    void PrintError(const std::string& message) const;

    static constexpr const char* kRunScene = "Game";

private:
    // Seeds and notes down a run of the game before its scene is built.
    void PrepareScene(const std::string& sceneName);
    // Starts recording a run when its scene comes up, keeps it when it ends.
    void FollowRun();
    void KeepLastRun();
    void WriteRecording();

    std::string program_;
    RunOptions options_;
    RunInputs inputs_;
    std::unique_ptr<Application> app_;
    InputRecorder recorder_;
    std::optional<InputRecorder::Start> nextRun_;
    std::unique_ptr<ReplayDirector> director_;
    StartupTimeline startup_;
    long long scenesBuilt_ = 0;
    long long followedScene_ = 0;
    bool runKept_ = false;
};
