/*
 * Saves a text to disk on a background thread where threads exist, else in the call itself, with
 * at most one write running per object.
 */
#include "app/LastRunFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/StdCompat.h"
#include "platform/system/RegularFile.h"

LastRunFile::~LastRunFile() {
    Wait();
}

std::string LastRunFile::BesideStore(const std::string& storePath) {
    if (storePath.empty()) return {};
    return (std::filesystem::path(storePath).parent_path() / kFileName).string();
}

void LastRunFile::Save(std::string text) {
    if (path_.empty()) return;
    // Joined first because assigning to a std::thread that is still joinable ends the program, and
    // two writers would share one partial file.
    Wait();
    if constexpr (compat::kHasThreads) {
        writer_ = std::thread([path = path_, text = std::move(text)] { Write(path, text); });
    } else {
        Write(path_, text);
    }
}

void LastRunFile::Wait() {
    if (writer_.joinable()) writer_.join();
}

void LastRunFile::Write(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    std::string error;
    std::error_code renameError;
    if (RegularFile::Write(partial, text, error)) {
        // Reached only once the whole text is written, so a failed write leaves the earlier file.
        std::filesystem::rename(partial, path, renameError);
        if (!renameError) return;
        error = "could not keep the last run in " + path + " (" + renameError.message() + ")";
    }
    std::fprintf(stderr, "fogstep: %s\n", error.c_str());
}
