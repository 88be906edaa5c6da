#pragma once

#include <sys/resource.h>

#include <csignal>

// Lowers this process's file-size limit for the object's lifetime, like a disk with almost no
// room left: a write past the limit fails (the size signal is ignored meanwhile, as the game
// ignores it) while a file smaller than the limit is still written.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    // Room for the small record of gold kept aside, none for a page of the database.
    static constexpr rlim_t kAlmostFull = 2048;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};
