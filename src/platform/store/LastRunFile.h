#pragma once

#include <string>
#include <thread>

#include "platform/store/LastRunStore.h"

// The last run's recording in the data folder, beside the settings. It is written away from the
// frame that ends the run (on a thread of its own where the build has threads), whole or not at
// all: the text goes to a file of its own first and then takes the name. One the game cannot read
// is renamed with the time it was found, as a damaged settings file is; one that cannot be renamed
// is left as it is, and the session keeps its runs to itself.
class LastRunFile : public LastRunStore {
public:
    explicit LastRunFile(std::string path) : path_(std::move(path)) {}
    ~LastRunFile() override;
    LastRunFile(const LastRunFile&) = delete;
    LastRunFile& operator=(const LastRunFile&) = delete;

    // The file in the data folder that holds the settings file `storePath`.
    static std::string BesideStore(const std::string& storePath);

    bool Read(std::optional<std::string>& text, std::string& failure) const override;
    // Starts writing text to the file; an earlier write still under way finishes first.
    void Save(std::string text) override;
    std::string SetAside() override;
    std::string Where() const override { return "'" + path_ + "'"; }
    void Wait() override;

    static constexpr const char* kFileName = "last-run.txt";

private:
    static void Write(const std::string& path, const std::string& text);

    std::string path_;
    std::thread writer_;
    // Cleared when an unreadable file could not be moved aside: it is never written over.
    bool writable_ = true;
};
