#pragma once

#include <memory>
#include <string>

#include "platform/system/DebugLog.h"

struct sqlite3;
struct sqlite3_stmt;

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
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // $XDG_DATA_HOME/fogstep/ when that is an absolute path, else $HOME/.local/share/fogstep/.
    static std::string DefaultDirectory();

    // Opens <directory>/settings.db, creating the directory when needed. A file that is not a
    // settings database of ours is moved aside and a fresh one started. Returns false, after
    // logging why, when the directory cannot be used; the store then keeps values in memory only.
    bool Open(const std::string& directory, DebugLog& log);

    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteAll();

    // The database file in use, or an empty string while the store is in memory only.
    std::string Path() const { return path_; }
    bool IsPersistent() const { return !path_.empty(); }

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    enum class OpenResult { Ready, Damaged, Unusable };

    struct StoredValue {
        bool found = false;
        bool isFloat = false;
        long long intValue = 0;
        double floatValue = 0.0;
    };

    void Close();
    void OpenInMemory();
    OpenResult OpenFile(const std::string& path, std::string& reason);
    OpenResult CheckIntegrity(std::string& reason) const;
    OpenResult CheckSchema(bool& isEmpty, std::string& reason) const;
    bool UseDurableJournal(std::string& reason);
    bool CreateSchema(std::string& reason);
    bool PrepareStatements(std::string& reason);
    bool Prepare(const char* sql, Statement& statement, std::string& reason);
    bool MoveAside(const std::string& path, std::string& movedTo, std::string& reason) const;
    bool FallBackToMemory(const std::string& message);

    StoredValue Read(const std::string& key) const;
    // A double holds every int exactly, so one write path serves both kinds.
    void Write(const std::string& key, bool isFloat, double value);
    void ReportFailure(const std::string& what) const;

    // Declared before the statements so that they are finalized before the database closes.
    Database db_;
    Statement select_;
    Statement upsert_;
    Statement deleteAll_;
    std::string path_;
    DebugLog* log_ = nullptr;
};
