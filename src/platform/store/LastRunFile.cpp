/*
 * Keeps the last run's text in one file, written on a background thread where the build has
 * threads. At most one writer runs at a time, because Save, SetAside and the destructor each wait
 * for the previous one before going on. Write fills a neighbouring partial file and then renames
 * it over the real name, so Read meets either the old text or the new.
 */
#include "platform/store/LastRunFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/StdCompat.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/InputFile.h"
#include "platform/system/RegularFile.h"

LastRunFile::~LastRunFile() {
    Wait();
}

std::string LastRunFile::BesideStore(const std::string& storePath) {
    return (std::filesystem::path(storePath).parent_path() / kFileName).string();
}

bool LastRunFile::Read(std::optional<std::string>& text, std::string& failure) const {
    text.reset();
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // InputFile::Read instead of passing for no recording.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, error))) return true;
    std::string contents;
    if (!InputFile::Read(path_, contents, failure)) return false;
    text = std::move(contents);
    return true;
}

void LastRunFile::Save(std::string text) {
    if (!writable_) return;
    // Assigning to a std::thread that is still joinable ends the program; waiting also keeps two
    // writers off the same partial file.
    Wait();
    if constexpr (compat::kHasThreads) {
        writer_ = std::thread([path = path_, text = std::move(text)] { Write(path, text); });
    } else {
        Write(path_, text);
    }
}

std::string LastRunFile::SetAside() {
    Wait();
    const std::string aside = path_ + ".unreadable-" + KeyValueStore::UtcTimestamp();
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (error) {
        // From here Save returns at once, so the file left in place is not written over.
        writable_ = false;
        return "; it could not be moved aside (" + error.message() + "), so it is left as it is";
    }
    return "; it is kept as '" + aside + "'";
}

void LastRunFile::Wait() {
    if (writer_.joinable()) writer_.join();
}

void LastRunFile::Write(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    std::string error;
    std::error_code renameError;
    if (RegularFile::Write(partial, text, error)) {
        std::filesystem::rename(partial, path, renameError);
        if (!renameError) return;
        error = "could not keep the last run in " + path + " (" + renameError.message() + ")";
    }
    std::fprintf(stderr, "fogstep: %s\n", error.c_str());
}
