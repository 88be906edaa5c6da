#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads the files a player or tester hands the game (input scripts, layouts, content files).
// Only regular files are read, and only up to a size cap, so a FIFO, a device or a directory
// gets a clear error instead of a hang, a runaway allocation or an empty success.
class InputFile {
public:
    static constexpr size_t kMaxBytes = 16u * 1024u * 1024u;

    // Fills `contents` and returns true, or leaves it empty and sets `error` to a sentence that
    // names the path and what is wrong with it.
    static bool Read(const std::string& path, std::string& contents, std::string& error,
                     size_t maxBytes = kMaxBytes);

    // A token fit to quote in an error: at most `maxChars` characters, control bytes escaped,
    // an ellipsis where it was cut.
    static std::string Quote(std::string_view token, size_t maxChars = 60);
};
