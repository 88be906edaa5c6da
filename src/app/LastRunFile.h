#pragma once

#include <string>
#include <thread>

// The last run's recording in the data folder, beside the settings. It is written away from the
// frame that ends the run (on a thread of its own where the build has threads), whole or not at
// all: the text goes to a file of its own first and then takes the name.
class LastRunFile {
public:
    explicit LastRunFile(std::string path) : path_(std::move(path)) {}
    ~LastRunFile();
    LastRunFile(const LastRunFile&) = delete;
    LastRunFile& operator=(const LastRunFile&) = delete;

    // The file in the data folder that holds the settings file `storePath`; empty without one.
    static std::string BesideStore(const std::string& storePath);

    const std::string& Path() const { return path_; }
    // Starts writing text to the file; an earlier write still under way finishes first.
    void Save(std::string text);
    // Waits for the write under way, if any.
    void Wait();

    static constexpr const char* kFileName = "last-run.txt";

private:
    static void Write(const std::string& path, const std::string& text);

    std::string path_;
    std::thread writer_;
};
