#pragma once

#include <string>
#include <string_view>
#include <vector>

// Plain diagnostic lines, kept for tests and optionally echoed to stderr.
class DebugLog {
public:
    void Log(std::string line);
    void SetEcho(bool echoToStderr) { echo_ = echoToStderr; }

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view line) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
};
