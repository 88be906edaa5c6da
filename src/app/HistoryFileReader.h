#pragma once

#include <memory>
#include <string>

#include "platform/store/RunHistory.h"

// Reads a history to show instead of the stored one (--history FILE): the Lab's and the
// screenshots' menu with a chart, without touching the player's own runs. The file is a JSON array
// of runs, oldest first, each an object with a whole "distance" and any of "gold", "level",
// "kills" (whole numbers, 0 or more), "seed" (a whole number), "daily" (true or false), "seconds"
// (a number), "cause" and "when" (texts). The records each run beat are worked out as the game does.
class HistoryFileReader {
public:
    struct Result {
        std::unique_ptr<RunHistory> history;
        std::string error;  // "FILE: [3].gold: expected ..., got ..."; empty when read
        bool ok() const { return history != nullptr; }
    };

    static Result Read(const std::string& path);
};
