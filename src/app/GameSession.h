#pragma once

#include <memory>
#include <string>

#include "app/RunInputs.h"
#include "app/RunOptions.h"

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

    // What plays in place of a person, before the frame that starts `seconds` into the run.
    void FeedInputs(double seconds);
    // Writes the report the command line asked for; the run's exit status, which a report that
    // could not be written turns into a failure.
    int Finish(int status, long long frames, double seconds);
    // "program: message" on stderr.
    void PrintError(const std::string& message) const;

private:
    std::string program_;
    RunOptions options_;
    RunInputs inputs_;
    std::unique_ptr<Application> app_;
};
