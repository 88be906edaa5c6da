#pragma once

#include <map>
#include <string>
#include <string_view>

// How many times each clip has been played, by clip name: what an outside tester can see of a
// run's sound without listening to it.
class PlayCounts {
public:
    void Add(std::string_view clip);
    // 0 for a clip never played.
    int Of(std::string_view clip) const;
    const std::map<std::string, int, std::less<>>& ByClip() const { return byClip_; }

private:
    std::map<std::string, int, std::less<>> byClip_;
};
