#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PendingAdds.h"
#include "platform/store/SettingsFileReader.h"
#include "platform/store/Sqlite.h"
#include "platform/system/DebugLog.h"

// Persistent int and float settings by key, kept in one SQLite table. Every write is committed
// before it returns, so a value survives the process being killed right after it was set.
//
// Each value remembers whether it was written as an int or a float. Reading a float key as an
// int truncates toward zero (clamped to the int range); reading an int key as a float converts it.
//
// Until Open succeeds the store lives in memory, so it can always be read and written.
// The DebugLog given to Open must outlive the store: later write failures are reported there.
class KeyValueStore {
public:
    // Saving: every write reaches the file. Retrying: a write to the file failed; what it did not
    // take is kept and written at the next retry. ReadOnly: the file could be read but not written;
    // the store holds a copy of it in memory. Memory: nothing could be read; the store starts empty.
    enum class State { Saving, Retrying, ReadOnly, Memory };

    // The key whose value is carried first out of a file that cannot be used.
    static constexpr const char* kBankedGoldKey = "gold";

    KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // $XDG_DATA_HOME/fogstep/ when that is an absolute path, else $HOME/.local/share/fogstep/.
    static std::string DefaultDirectory();

    // Opens <directory>/settings.db, creating the directory when needed. A file that is not a
    // usable settings database is moved aside and a fresh one started with every setting that could
    // still be read from it. Returns false, after logging why, when the file cannot be written; the
    // store then keeps what the file held, if anything, in memory. Amounts that earlier runs kept
    // beside the file after failed writes are taken up, and added when the file can be written.
    bool Open(const std::string& directory, DebugLog& log);

    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteAll();
    // Adds amount to the int under key (absent counts as 0, the sum saturates at the int range) in
    // one committed step. Returns the new value; nothing, after logging why, when the value there
    // is not a number, in which case it is unchanged. When the file cannot take the amount (a full
    // disk, a lock held too long, a store that cannot save), the amount is kept: in memory and in a
    // record beside the file, counted by every read, and added by RetryPending or the next Open.
    std::optional<int> AddInt(const std::string& key, int amount);
    // Adds the amounts kept after failed writes; true when none is left (the store is then back to
    // Saving, unless nothing was kept and the failed write was of another value).
    bool RetryPending();
    // The sum of the amounts kept for key that the file does not hold yet.
    long long PendingTotal(const std::string& key) const;

    State state() const { return state_; }
    static const char* StateName(State state);
    bool IsPersistent() const { return state_ == State::Saving; }
    // The settings file in use, or the one that could not be used; empty until Open.
    const std::string& Path() const { return path_; }
    // Why progress is not being saved, in a few words; empty while it is.
    const std::string& Problem() const { return problem_; }
    // The lines of the last Open that the player should see in every run: progress not being
    // saved, a damaged file moved aside, a value that could not be read.
    const std::vector<std::string>& Notices() const { return notices_; }

private:
    // Foreign: an intact database of another program, kept aside whole; nothing of it is carried.
    enum class OpenResult { Ready, Damaged, Foreign, Unusable };

    struct StoredValue {
        bool found = false;
        bool isFloat = false;
        long long intValue = 0;
        double floatValue = 0.0;
    };

    bool OpenFile(const std::string& directory);
    void Close();
    void OpenInMemory();
    OpenResult OpenForWriting(std::string& reason);
    OpenResult CheckIntegrity(std::string& reason) const;
    OpenResult PrepareLayout(std::string& reason);
    OpenResult CheckSettingsTable(std::string& reason) const;
    bool CreateTables(std::string& reason);
    bool PrepareStatements(std::string& reason);
    bool Prepare(const char* sql, Sqlite::Statement& statement, std::string& reason);
    std::string UnopenableFile() const;
    bool StartAfresh(const std::string& damage);
    bool StartBesideForeignFile(const std::string& what);
    bool KeepInMemory(const SettingsFileReader::Contents& contents, const std::string& reason);
    bool MoveAside(const char* label, std::string& movedTo, std::string& reason) const;
    void Carry(const std::vector<SettingsFileReader::Row>& rows);
    void SetAsideUnreadableValues();
    void Tell(const std::string& line);

    bool AddToFile(const std::string& key, int amount, std::optional<int>& total, std::string& failure);
    std::optional<int> KeepForLater(const std::string& key, int amount);
    // Sets the problem from the amounts kept and the last write failure.
    void DescribeKept();
    void MarkWritten();
    bool AddKept(const PendingAdds::Entry& entry, std::string& failure);
    void TakeUpRecords();

    StoredValue Read(const std::string& key) const;
    bool Write(const std::string& key, const char* kind, const std::function<void(sqlite3_stmt*)>& bindValue);
    void ReportFailure(const std::string& what) const;

    // Declared before the statements so that they are finalized before the database closes.
    Sqlite::Database db_;
    Sqlite::Statement select_;
    Sqlite::Statement upsert_;
    Sqlite::Statement add_;
    Sqlite::Statement markAdded_;
    Sqlite::Statement deleteAll_;
    State state_ = State::Memory;
    std::string path_;
    std::string problem_;
    std::vector<std::string> notices_;
    std::vector<PendingAdds::Entry> pending_;
    std::string writeFailure_;    // why the last write to the file failed
    bool logBeforeOpen_ = false;  // a write-ahead log with changes lay beside the file before Open
    DebugLog* log_ = nullptr;
};
