#pragma once

#include <string>
#include <vector>

// Starts the game from its command line: a window when the build has one, else (or with
// --headless) the headless runner; writes the report and returns the process exit status.
class GameLauncher {
public:
    static int Main(int argc, char** argv);
    static int Run(const std::string& program, const std::vector<std::string>& arguments);

    static constexpr int kDefaultHeadlessSeconds = 10;
};
