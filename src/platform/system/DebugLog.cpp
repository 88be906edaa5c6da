#include "platform/system/DebugLog.h"

#include <algorithm>
#include <cstdio>

void DebugLog::Log(std::string line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    // A long session must not grow without bound; tests only look at recent lines.
    constexpr size_t kMaxLines = 10000;
    if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
    lines_.push_back(std::move(line));
}

bool DebugLog::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

int DebugLog::Count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}
