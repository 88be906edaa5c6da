#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/LastRunStore.h"
#include "platform/store/MemoryLastRun.h"
#include "platform/store/RunHistory.h"

class DebugLog;

// Persistent int and float settings by key, whatever keeps them: a SQLite file on the desktop
// (SqliteStore), the browser's storage on the web (BrowserStore). Every write is kept before it
// returns, so a value survives the process being killed right after it was set.
//
// Each value remembers whether it was written as an int or a float. Reading a float key as an
// int truncates toward zero (clamped to the int range); reading an int key as a float converts it.
// A value of neither kind is set aside when the store opens and reads as absent.
//
// A store that cannot save keeps its values in memory, so it can always be read and written, and
// says why in Problem().
class KeyValueStore {
public:
    // Saving: every write is kept. Retrying: a write failed; what it did not take is kept and
    // written at the next retry. ReadOnly: the stored values could be read but not written; the
    // store holds a copy of them in memory. Memory: nothing could be read; the store starts empty.
    enum class State { Saving, Retrying, ReadOnly, Memory };

    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteAll() = 0;
    // Sets every int given in one write that happens whole or not at all: however it ends, even
    // by the process being killed part-way, the keys hold either all the new values or all the
    // old ones. False, after logging why, when the storage did not take them; nothing changed then.
    using IntValues = std::vector<std::pair<std::string, int>>;
    virtual bool SetIntsTogether(const IntValues& values) = 0;
    // Adds amount to the int under key (absent counts as 0, the sum saturates at the int range) in
    // one write that happens whole or not at all. Returns the new value; nothing, after logging
    // why, when the value there is not a number, in which case it is unchanged. When the storage
    // cannot take the amount, the amount is kept, counted by every read, and added by RetryPending.
    std::optional<int> AddInt(const std::string& key, int amount);
    // Adds the amounts kept after failed writes; true when none is left (the store is then back to
    // Saving, unless nothing was kept and the failed write was of another value).
    bool RetryPending();
    // The sum of the amounts kept for key that the storage does not hold yet.
    virtual long long PendingTotal(const std::string& key) const = 0;
    // The key the game banks its players' amount under, as its opener named it; empty for none.
    const std::string& BankedKey() const { return bankedKey_; }
    // The finished runs, kept beside the values in the same storage and by the same rules.
    RunHistory& History() { return *history_; }
    const RunHistory& History() const { return *history_; }
    // Where the last run's recording is kept between launches, beside the values.
    LastRunStore& LastRun() { return *lastRun_; }

    State state() const { return state_; }
    static const char* StateName(State state);
    bool IsPersistent() const { return state_ == State::Saving; }
    // Where the values are kept, or would have been; empty until the store is opened.
    const std::string& Path() const { return path_; }
    // The folder on disk the store keeps its file in while it saves there, where the game may keep
    // other files between launches; empty for a store that cannot save or keeps no file (the
    // browser's storage).
    std::string DataFolder() const;
    // Why progress is not being saved, in a few words; empty while it is.
    const std::string& Problem() const { return problem_; }
    // The lines of the last opening that the player should see in every run: progress not being
    // saved, damaged storage moved aside, a value that could not be read.
    const std::vector<std::string>& Notices() const { return notices_; }
    // The time now, as the names of values set aside carry it: 20260101T120000Z.
    static std::string UtcTimestamp();

protected:
    // The banked key's value is carried first out of storage that cannot be used, and the store's
    // lines call what is kept of it by that name ("12 gold is not banked yet").
    explicit KeyValueStore(std::string bankedKey) : bankedKey_(std::move(bankedKey)) {}

    struct StoredValue {
        bool found = false;
        bool isFloat = false;
        long long intValue = 0;
        double floatValue = 0.0;
    };

    // The reading rules every backend keeps: a stored value with the amounts kept for it added.
    static int AsInt(const StoredValue& stored, long long kept, int defaultValue);
    static float AsFloat(const StoredValue& stored, long long kept, float defaultValue);

    // What each backend does for AddInt and RetryPending. AddOnce adds amount in one write, whole
    // or not at all, and leaves total empty, writing nothing, when the value there is not a number;
    // false, with the reason, when the storage does not take it.
    virtual bool AddOnce(const std::string& key, int amount, std::optional<int>& total,
                         std::string& failure) = 0;
    // Keeps a nonzero amount for later, where the backend keeps such amounts.
    virtual void Keep(const std::string& key, int amount) = 0;
    virtual bool NothingKept() const = 0;
    // Adds the oldest amount kept; false, with the reason, when it cannot. DropFirstKept then
    // forgets it.
    virtual bool AddFirstKept(std::string& failure) = 0;
    virtual void DropFirstKept() = 0;
    // Sets the problem from the amounts kept and the last write failure.
    virtual void DescribeKept() = 0;

    bool TakesWrites() const { return state_ == State::Saving || state_ == State::Retrying; }
    std::optional<int> KeepForLater(const std::string& key, int amount);
    // A refused write of a store that takes writes starts or continues a failing spell.
    void FailWrite(const std::string& failure);
    void MarkWritten();
    void Tell(const std::string& line);
    void ReportFailure(const std::string& what) const;

    const std::string bankedKey_;
    State state_ = State::Memory;
    std::string path_;
    // Whether path_ names a file in a folder on disk.
    bool keptInFile_ = false;
    std::string problem_;
    std::vector<std::string> notices_;
    std::string writeFailure_;  // why the last write was refused
    DebugLog* log_ = nullptr;
    // Each backend opens its own with the storage; until then the runs live in memory.
    std::unique_ptr<RunHistory> history_ = std::make_unique<MemoryRunHistory>();
    // Each backend that saves keeps it in its own storage; otherwise it lasts the session.
    std::unique_ptr<LastRunStore> lastRun_ = std::make_unique<MemoryLastRun>();
};
