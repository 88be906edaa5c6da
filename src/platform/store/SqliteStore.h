#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/PendingAdds.h"
#include "platform/store/SettingsFileReader.h"
#include "platform/store/Sqlite.h"
#include "platform/system/DebugLog.h"

// The store of the desktop build: one SQLite table in a file in the data folder. Every write is
// committed before it returns. An amount AddInt cannot add (a full disk, a lock held too long, a
// store that cannot save) is kept in memory and in a record beside the file, and added by
// RetryPending or the next Open.
//
// Until Open succeeds the store lives in memory, so it can always be read and written.
// The DebugLog given to Open must outlive the store: later write failures are reported there.
class SqliteStore : public KeyValueStore {
public:
    // bankedKey: the key the game banks its players' amount under (KeyValueStore::BankedKey).
    explicit SqliteStore(std::string bankedKey = {});

    // $XDG_DATA_HOME/fogstep/ when that is an absolute path, else $HOME/.local/share/fogstep/.
    static std::string DefaultDirectory();

    // Opens <directory>/settings.db, creating the directory when needed. A file that is not a
    // usable settings database is moved aside and a fresh one started with every setting that could
    // still be read from it. Returns false, after logging why, when the file cannot be written; the
    // store then keeps what the file held, if anything, in memory. Amounts that earlier runs kept
    // beside the file after failed writes are taken up, and added when the file can be written.
    bool Open(const std::string& directory, DebugLog& log);

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    bool SetIntsTogether(const IntValues& values) override;
    long long PendingTotal(const std::string& key) const override;

private:
    // Foreign: an intact database of another program, kept aside whole; nothing of it is carried.
    enum class OpenResult { Ready, Damaged, Foreign, Unusable };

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

    bool AddOnce(const std::string& key, int amount, std::optional<int>& total,
                 std::string& failure) override;
    void Keep(const std::string& key, int amount) override;
    bool NothingKept() const override { return pending_.empty(); }
    bool AddFirstKept(std::string& failure) override;
    void DropFirstKept() override;
    void DescribeKept() override;
    bool AddKept(const PendingAdds::Entry& entry, std::string& failure);
    void TakeUpRecords();
    // The finished runs and the last one's recording, kept as the values are.
    void OpenRuns();

    StoredValue Read(const std::string& key) const;
    bool Write(const std::string& key, const char* kind, const std::function<void(sqlite3_stmt*)>& bindValue);
    bool Upsert(const std::string& key, const char* kind, const std::function<void(sqlite3_stmt*)>& bindValue,
                std::string& failure);

    // Declared before the statements so that they are finalized before the database closes.
    Sqlite::Database db_;
    Sqlite::Statement select_;
    Sqlite::Statement upsert_;
    Sqlite::Statement add_;
    Sqlite::Statement markAdded_;
    Sqlite::Statement deleteAll_;
    std::vector<PendingAdds::Entry> pending_;
    bool logBeforeOpen_ = false;
    std::string movedAside_;  // where this opening moved a damaged file, whose runs the history carries  // a
                              // write-ahead log with changes lay beside the file before Open
};
