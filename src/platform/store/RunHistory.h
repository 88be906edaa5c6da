#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/store/RunRecord.h"

// The finished runs, oldest first, and the records they set. It keeps the last kKeptRuns runs and
// every run that set a record, so the bests never change when old runs are forgotten. Each backend
// loads what it holds when it opens and writes every run as it is added; the list is read from
// memory, so the menu's reads cost nothing.
//
// A history that cannot save keeps its runs in memory for the session and says why in Problem().
class RunHistory {
public:
    static constexpr size_t kKeptRuns = 1000;

    virtual ~RunHistory() = default;
    RunHistory(const RunHistory&) = delete;
    RunHistory& operator=(const RunHistory&) = delete;

    // Marks what the run beats, gives it the next id, keeps it, and forgets the oldest runs past the
    // bound that set no record. Returns the run as it was kept.
    RunRecord Add(RunRecord run);

    const std::vector<RunRecord>& Runs() const { return runs_; }
    size_t Count() const { return runs_.size(); }
    // The last count runs (fewer when fewer are kept), oldest first.
    std::vector<RunRecord> Last(size_t count) const;
    int BestDistance() const;
    int BestGold() const;
    // The best distance of the daily runs played on that seed; 0 when there is none.
    int BestDailyDistance(uint64_t seed) const;
    // Why runs are not being saved; empty while they are.
    const std::string& Problem() const { return problem_; }

    // The time now as a run's `when` gives it.
    static std::string UtcNow();

protected:
    RunHistory() = default;

    // Writes run (whose id is already set) and forgets the runs with the ids in forgotten, in one
    // step that happens whole or not at all; false, with the reason, when the storage refuses it.
    virtual bool Save(const RunRecord& run, const std::vector<long long>& forgotten,
                      std::string& failure) = 0;

    std::vector<RunRecord> runs_;
    std::string problem_;
};

// A history kept for the session only: for stores that keep nothing, and for a history seeded from
// a file (the Lab and screenshots), which must not touch the player's own.
class MemoryRunHistory : public RunHistory {
public:
    MemoryRunHistory() = default;
    // reason: why runs are kept in memory, which every run added then reports; empty for none.
    explicit MemoryRunHistory(std::vector<RunRecord> runs, std::string reason = {});

protected:
    bool Save(const RunRecord& run, const std::vector<long long>& forgotten, std::string& failure) override;

private:
    std::string reason_;
};
