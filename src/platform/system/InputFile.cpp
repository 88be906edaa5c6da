/*
 * Loads a whole regular file into a string under a size cap, and makes stray text fit to quote in
 * messages. Read opens the file first, examines the open descriptor, then copies block by block,
 * checking the cap before each append. A failure returns false with a sentence built by Describe,
 * and the contents are left empty.
 */
#include "platform/system/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system/RegularFile.h"

namespace {

std::string Describe(const std::string& path, const std::string& problem) {
    return "'" + path + "' " + problem;
}

// Closes the descriptor on every way out of Read.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool InputFile::Read(const std::string& path, std::string& contents, std::string& error, size_t maxBytes) {
    contents.clear();
    // Non-blocking, so opening a FIFO with no writer returns at once instead of waiting forever.
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        error = Describe(path, "cannot be opened: " + std::string(std::strerror(errno)));
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the type and size checked belong to the
    // very file read below, even if the name is pointed elsewhere meanwhile.
    if (fstat(file.get(), &info) != 0) {
        error = Describe(path, "cannot be read: " + std::string(std::strerror(errno)));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = Describe(path, "is " + RegularFile::KindOf(info.st_mode) + ", expected a regular file");
        return false;
    }
    // Refuses an oversized file before a byte is read; one of exactly maxBytes passes.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = Describe(path, "is " + std::to_string(info.st_size) + " bytes, more than the " +
                                   std::to_string(maxBytes) + " bytes a file may hold");
        return false;
    }
    char buffer[65536];
    for (;;) {
        ssize_t got = read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Describe(path, "cannot be read: " + std::string(std::strerror(errno)));
            contents.clear();
            return false;
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same cap.
        if (contents.size() + static_cast<size_t>(got) > maxBytes) {
            error = Describe(path, "grew past the " + std::to_string(maxBytes) + " bytes a file may hold");
            contents.clear();
            return false;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

std::string InputFile::Quote(std::string_view token, size_t maxChars) {
    std::string quoted = "'";
    size_t shown = 0;
    for (unsigned char c : token) {
        // Tested before the next byte is added, so the ellipsis appears only when something is
        // cut: with maxChars 3, abc gives 'abc' and abcd gives 'abc...'.
        if (shown == maxChars) {
            quoted += "...";
            break;
        }
        // An escaped byte counts as one towards maxChars though it prints as four characters: a
        // tab becomes \x09.
        if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(c);
        }
        ++shown;
    }
    return quoted + "'";
}
