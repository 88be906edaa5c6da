#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

// The game opens by name only regular files (or, to write one, a name not yet taken): a FIFO, a
// device or a directory in the place of its settings, a report or a screenshot gets a clear error
// instead of a start that hangs in open() or a write that goes somewhere unexpected.
class RegularFile {
public:
    // Empty when path names a regular file, a link to one, or nothing; else a sentence naming the
    // path and what it is.
    static std::string Problem(const std::string& path);
    // Writes contents to path, replacing a regular file there; false, with a sentence naming the
    // path and what went wrong, otherwise.
    static bool Write(const std::string& path, std::string_view contents, std::string& error);
    // "a directory", "a pipe", ... for a file that is not a regular one.
    static std::string KindOf(mode_t mode);
};
