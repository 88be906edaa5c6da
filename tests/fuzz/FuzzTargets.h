#pragma once

#include <string>
#include <string_view>
#include <vector>

// The readers of what a user hands the game, each fed arbitrary bytes and checked for the
// promises its result makes. The libFuzzer builds and the corpus test share them, so a crash
// found by one is replayed by the other.
class FuzzTargets {
public:
    // Reads the bytes and returns the promise the result broke, or nothing when it kept them all.
    using Run = std::string (*)(std::string_view bytes);

    struct Target {
        std::string_view name;  // also the folder of its seed corpus, tests/fuzz/corpus/<name>
        Run run;
    };

    static const std::vector<Target>& All();
    static const Target* Find(std::string_view name);

    // A command line is given one argument a line.
    static std::vector<std::string> SplitArguments(std::string_view bytes);
};
