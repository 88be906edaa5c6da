#pragma once

#include <string>
#include <string_view>
#include <utility>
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
    // Whether the option ("--seed") is followed by a value; false for a flag and for no option.
    static bool TakesValue(std::string_view option);
    static std::string VersionText();
    // The refusal of a --scene that names none of the scenes, listing them as "Name (index)".
    static std::string UnknownScene(std::string_view requested,
                                    const std::vector<std::pair<int, std::string>>& scenes);

    // Exit status of a run whose command line was not understood.
    static constexpr int kUsageStatus = 2;
    // A shorter frame (or run) would round to nothing and no frame would ever run.
    static constexpr double kShortestFrameSeconds = 1e-6;
    static constexpr double kLongestFrameSeconds = 1.0;
    static constexpr int kSmallestWindowSide = 120;
    static constexpr int kLargestWindowSide = 8192;
};
