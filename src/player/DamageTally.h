#pragma once

#include <array>
#include <cstddef>
#include <optional>

// The health the player lost in this run, by what took it, and what took the last of it. Only
// health actually lost counts, so the fog's overkill counts as what was left.
class DamageTally {
public:
    enum class Source { Enemy, Projectile, Spike, Arrow, Fire, Fog, Hunger, Other };
    static constexpr size_t kSourceCount = static_cast<size_t>(Source::Other) + 1;

    void Add(Source source, int lost) { lost_[static_cast<size_t>(source)] += lost; }
    int Of(Source source) const { return lost_[static_cast<size_t>(source)]; }
    void MarkFatal(Source source) { fatal_ = source; }
    // Empty while the player lives.
    std::optional<Source> Fatal() const { return fatal_; }
    // The source's name in lower camel case, as the run report writes it.
    static const char* Name(Source source);

private:
    std::array<int, kSourceCount> lost_{};
    std::optional<Source> fatal_;
};
