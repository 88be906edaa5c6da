#include "platform/store/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// Opening the store takes milliseconds; an instance that holds the lock longer is stuck or stopped,
// and the others go on without it rather than hang.
constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kRetryEvery = std::chrono::milliseconds(5);

}  // namespace

DirectoryLock::DirectoryLock(const std::string& directory)
    : descriptor_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) return;
    const auto giveUpAt = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        held_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
        if (held_ || std::chrono::steady_clock::now() >= giveUpAt) return;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

DirectoryLock::~DirectoryLock() {
    if (descriptor_ >= 0) close(descriptor_);  // closing releases the lock
}
