#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/StartupTimeline.h"

class GameSession;

// Starts the game from its command line: reads the options and the content they name, makes the
// session with its first scene loaded, and plays it headless (--headless) or through the
// program's windowed front end. Writes the report and returns the process exit status.
class GameLauncher {
public:
    // Plays the session in a window and returns the run's exit status, the report written by
    // session->Finish. A front end whose loop outlives the call (the browser's) keeps the session
    // and finishes it when the run ends.
    using WindowedFrontEnd = std::function<int(std::unique_ptr<GameSession> session)>;

    static int Main(int argc, char** argv, const WindowedFrontEnd& windowed);
    // Without a front end, only --headless runs play: the program has no window.
    // startup: the timeline from main, which the run notes its start-up parts on.
    static int Run(const std::string& program, const std::vector<std::string>& arguments,
                   const WindowedFrontEnd& windowed = {}, StartupTimeline startup = StartupTimeline());

    static constexpr int kDefaultHeadlessSeconds = 10;
};
