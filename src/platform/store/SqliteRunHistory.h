#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/RunHistory.h"
#include "platform/store/Sqlite.h"

// The desktop's history: the table runs in the settings file, reached through a connection of its
// own. A run is written on the frame it ends, so its commit does not wait for the disk (the
// settings' writes do): a crash of the game loses nothing, a power cut at most the last runs.
//
// A runs table this version cannot use (a column missing, one it cannot fill, a row whose values
// are not what they should be) is never written over: it is renamed runs_damaged_<time> with its
// rows as they were, and its readable rows are carried into a fresh table. Columns a newer version
// added are kept and left to their defaults.
class SqliteRunHistory : public RunHistory {
public:
    using Tell = std::function<void(const std::string& line)>;

    // Opens the history in the settings file at path, which the store has made sure is a sound file
    // of this game's. carryFrom, when not empty, is the damaged file the store moved aside: its
    // readable runs are carried into the fresh one.
    static std::unique_ptr<RunHistory> Open(const std::string& path, const std::string& carryFrom,
                                            const Tell& tell);
    // The runs a settings file holds, read without writing to it, for a store that cannot save.
    static std::unique_ptr<RunHistory> ReadOnly(const std::string& path, const std::string& reason);

    // A run's fields, in the order of the table's columns after the id.
    static const std::vector<std::string>& Columns();

protected:
    bool Save(const RunRecord& run, const std::vector<long long>& forgotten, std::string& failure) override;

private:
    struct Rows {
        std::vector<RunRecord> readable;
        int unreadable = 0;
        std::string stoppedBy;  // why reading stopped before the end; empty when every row was read
    };

    SqliteRunHistory(Sqlite::Database db, std::string path);
    bool Prepare(std::string& reason);
    // Every readable run of the table, whatever its layout.
    static Rows Read(sqlite3* db, const std::string& table);
    static Rows ReadOnlyFile(const std::string& path);
    // The layout problem of the runs table, or empty when this version can read and write it.
    std::string LayoutProblem() const;
    // Renames the runs table and makes a fresh one, inside the caller's transaction.
    bool MoveAside(std::string& failure);
    bool InsertRows(const std::vector<RunRecord>& runs, std::string& failure);
    // Runs steps in one write transaction, committed when they succeed and rolled back when not.
    bool InTransaction(const std::function<bool(std::string&)>& steps, std::string& failure);

    Sqlite::Database db_;
    Sqlite::Statement insert_;
    Sqlite::Statement forget_;
    std::string path_;
    std::string movedTo_;  // the name the unusable table was given
};
