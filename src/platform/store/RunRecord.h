#pragma once

#include <cstdint>
#include <string>

// One finished run as the history keeps it.
struct RunRecord {
    // What a run beat when it was added, as bits of records.
    enum Beat : int { kBestDistance = 1, kBestGold = 2, kDailyBest = 4 };

    long long id = 0;  // given by the history, rising with every run added
    std::string when;  // UTC, as 2026-12-26T13:30:00Z
    uint64_t seed = 0;
    bool daily = false;
    int distance = 0;
    int gold = 0;
    int level = 0;
    int kills = 0;
    double seconds = 0.0;  // of play
    std::string cause;     // the source of the damage that ended the run; empty when it was left alive
    int records = 0;

    bool SetRecord() const { return records != 0; }
};
