#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "scenes/Tuning.h"

// Reads the game's numbers from their JSON file (each told in assets/tuning.md). Every field is
// required, so a file cannot leave a number to chance; a bad file gets an error naming the file,
// the entry and field, and what was expected there.
class TuningReader {
public:
    struct Result {
        std::shared_ptr<const Tuning> tuning;
        // Empty when the file was read.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Result Read(const std::string& path);
    // The same for a file's text; fileName only goes into the messages and the tuning's file.
    static Result Parse(std::string_view text, const std::string& fileName);

    // The numbers the game ships with.
    static std::string DefaultFile();
    // The shipped numbers, for builds that are given none; a broken shipped file stops the
    // program with its message, since no scene can be built without it.
    static std::shared_ptr<const Tuning> Shipped();

    static constexpr int kMostStrengthSteps = 100;
};
