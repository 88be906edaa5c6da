#pragma once

#include <optional>
#include <string>

// Where the last run's recording waits from one launch to the next, beside the store's values: a
// file in the data folder on the desktop (LastRunFile), an item of the browser's storage in the
// page (BrowserLastRun), or the session's memory where nothing is saved (MemoryLastRun). The
// text is the game's own; a keeper only holds it, and moves aside one the game cannot read so
// that the next run never writes over it.
class LastRunStore {
public:
    virtual ~LastRunStore() = default;

    // The text kept, left empty when there is none; false, with the reason, when there is one
    // that cannot be read.
    virtual bool Read(std::optional<std::string>& text, std::string& failure) const = 0;
    // Keeps text in place of the last one, whole or not at all; the write may still be under way
    // when this returns.
    virtual void Save(std::string text) = 0;
    // Moves the text kept under a name of its own; the end of the player's line telling where,
    // "; it is kept under '...'".
    virtual std::string SetAside() = 0;
    // Where the text is kept, as the player's lines name it: "'/path/last-run.txt'".
    virtual std::string Where() const = 0;
    // Waits for a write still under way.
    virtual void Wait() {}
};
