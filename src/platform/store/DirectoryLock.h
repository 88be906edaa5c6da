#pragma once

#include <string>

// An exclusive advisory lock on a directory, held for the object's lifetime. Instances of the game
// take it while they open the store, so that only one at a time checks, creates or moves aside
// the database in that directory.
class DirectoryLock {
public:
    // Waits up to a few seconds for the lock; Held() tells whether it was taken.
    explicit DirectoryLock(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool Held() const { return held_; }

private:
    int descriptor_ = -1;
    bool held_ = false;
};
