/*
 * Keeps finished runs from oldest to newest and works out the records from them. Add compares the
 * run with the bests, picks the old runs to forget, hands both to the backend's Save, and then
 * updates runs_ whatever Save answered. The bests are scanned from runs_ at each call, so there is
 * no cached copy to keep in step.
 */
#include "platform/store/RunHistory.h"

#include <algorithm>
#include <ctime>
#include <utility>

RunRecord RunHistory::Add(RunRecord run) {
    run.records = 0;
    // The bests are read before the run joins runs_, and a tie sets no record. With no runs the
    // best is 0, so a first run of distance 0 sets none either.
    if (run.distance > BestDistance()) run.records |= RunRecord::kBestDistance;
    if (run.gold > BestGold()) run.records |= RunRecord::kBestGold;
    if (run.daily && run.distance > BestDailyDistance(run.seed)) run.records |= RunRecord::kDailyBest;
    run.id = runs_.empty() ? 1 : runs_.back().id + 1;

    // Only the newest kKeptRuns count towards the bound; a record run is kept wherever it stands.
    std::vector<long long> forgotten;
    const size_t total = runs_.size() + 1;
    // With 1000 runs held, total is 1001 and only index 0 is looked at; with 1200 held because of
    // old records, indexes 0 to 200 are.
    for (size_t i = 0; total > kKeptRuns && i < total - kKeptRuns; ++i) {
        if (!runs_[i].SetRecord()) forgotten.push_back(runs_[i].id);
    }
    std::string failure;
    // The problem is set anew by each Add, so a save that succeeds clears an earlier one.
    problem_ =
        Save(run, forgotten, failure) ? std::string() : "runs are kept this session only (" + failure + ")";
    std::erase_if(runs_, [&](const RunRecord& kept) {
        return std::find(forgotten.begin(), forgotten.end(), kept.id) != forgotten.end();
    });
    runs_.push_back(run);
    return run;
}

std::vector<RunRecord> RunHistory::Last(size_t count) const {
    // Asking for 3 of 5 runs starts at index 2; the comparison keeps the unsigned subtraction from
    // wrapping when count is larger.
    const size_t first = runs_.size() > count ? runs_.size() - count : 0;
    return {runs_.begin() + static_cast<std::ptrdiff_t>(first), runs_.end()};
}

int RunHistory::BestDistance() const {
    int best = 0;
    for (const RunRecord& run : runs_) best = std::max(best, run.distance);
    return best;
}

int RunHistory::BestGold() const {
    int best = 0;
    for (const RunRecord& run : runs_) best = std::max(best, run.gold);
    return best;
}

int RunHistory::BestDailyDistance(uint64_t seed) const {
    int best = 0;
    for (const RunRecord& run : runs_) {
        if (run.daily && run.seed == seed) best = std::max(best, run.distance);
    }
    return best;
}

std::string RunHistory::UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

MemoryRunHistory::MemoryRunHistory(std::vector<RunRecord> runs, std::string reason)
    : reason_(std::move(reason)) {
    runs_ = std::move(runs);
    if (!reason_.empty()) problem_ = "runs are kept this session only (" + reason_ + ")";
}

bool MemoryRunHistory::Save(const RunRecord&, const std::vector<long long>&, std::string& failure) {
    // An empty reason counts as success, so Add then reports no problem.
    failure = reason_;
    return reason_.empty();
}
