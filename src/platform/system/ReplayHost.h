#pragma once

#include <string>

// What the game's "Watch replay" buttons reach: the launcher's keeper of the last run.
class ReplayHost {
public:
    virtual ~ReplayHost() = default;
    virtual bool HasLastRun() const = 0;
    // Starts playing the last run from its first frame; why it cannot, to show the player, when
    // it would not play as it was recorded ("This replay was recorded by version 1.2.0").
    virtual std::string WatchLastRun() = 0;
};
