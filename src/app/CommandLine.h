#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/RunOptions.h"

// Reads the options of a run from the command line. Shared by the windowed game and the
// headless runner, so both accept exactly the same words.
class CommandLine {
public:
    struct Result {
        RunOptions options;
        // Empty when the command line was understood.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    // The arguments after the program name.
    static Result Parse(const std::vector<std::string>& arguments);
    static std::string Usage(std::string_view program);
    static std::string VersionText();

    // Exit status of a run whose command line was not understood.
    static constexpr int kUsageStatus = 2;
};
