#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's own plain log lines, kept for tests and optionally echoed to stderr. Misuse of the
// engine goes to Diagnostics instead.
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
