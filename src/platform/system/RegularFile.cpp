/*
 * Writes a file by name only when that name holds a regular file or nothing. Write checks the path
 * through Problem, opens it, checks the open descriptor again, and only then empties and fills the
 * file. An empty error string means no problem so far, and Write steers by it between the steps.
 */
#include "platform/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string Describe(const std::string& path, const std::string& problem) {
    return "'" + path + "' " + problem;
}

std::string SystemError() {
    return std::strerror(errno);
}

std::string NotRegular(const std::string& path, mode_t mode) {
    return Describe(path, "is " + RegularFile::KindOf(mode) + ", expected a regular file");
}

bool WriteAll(int fd, std::string_view contents) {
    // One write may take fewer bytes than offered, so the rest is offered again until nothing is
    // left.
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::string RegularFile::KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string RegularFile::Problem(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link is judged by its target; a dangling one gives ENOENT and
    // counts as a free name.
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return Describe(path, "cannot be examined: " + SystemError());
    }
    return S_ISREG(info.st_mode) ? std::string() : NotRegular(path, info.st_mode);
}

bool RegularFile::Write(const std::string& path, std::string_view contents, std::string& error) {
    error = Problem(path);
    if (!error.empty()) return false;
    // Non-blocking, so that a FIFO put in its place since the check is refused instead of waited on.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe(path, "cannot be opened: " + SystemError());
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        error = Describe(path, "cannot be examined: " + SystemError());
    } else if (!S_ISREG(info.st_mode)) {
        error = NotRegular(path, info.st_mode);
    }
    if (!error.empty()) {
        close(fd);
        return false;
    }
    // Emptied here rather than by O_TRUNC at the open, so nothing is cut before the type is known.
    const bool written = ftruncate(fd, 0) == 0 && WriteAll(fd, contents);
    if (!written) error = Describe(path, "cannot be written: " + SystemError());
    // close can report a write that failed late. The message for an earlier failure is built
    // before it, since close may change errno.
    if (close(fd) != 0 && written) {
        error = Describe(path, "cannot be written: " + SystemError());
        return false;
    }
    return written;
}
