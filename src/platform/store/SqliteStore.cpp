/*
 * Keeps settings by key in a SQLite file, or in a database in memory with the same tables and
 * statements when the file cannot take writes. Opening sorts the file into usable, damaged,
 * foreign or unusable, and the first and last step of each path set state_ and, where saving is
 * impossible, problem_. Then amounts kept by an earlier run are taken up, and the run history is
 * opened last because it depends on that state. Amounts that could not be added wait in pending_,
 * and the getters count them in until the database has them.
 */
#include "platform/store/SqliteStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/store/DirectoryLock.h"
#include "platform/store/LastRunFile.h"
#include "platform/store/SqliteRunHistory.h"
#include "platform/system/InputFile.h"
#include "platform/system/RegularFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x46475354;  // "FGST" in the database header marks the file as ours.
constexpr const char* kFileName = "settings.db";
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr int kBusyTimeoutMs = 5000;
// A retry of kept amounts happens while the player waits (the menu about to show its total); the
// amounts are safe meanwhile, so it gives up soon on a file another program holds.
constexpr int kRetryBusyTimeoutMs = 250;
// A database without our table this young may be another program's, still being set up.
constexpr auto kNewFileAge = std::chrono::seconds(5);
// A write-ahead log of this size or less holds no changes, only its header.
constexpr std::uintmax_t kLogHeaderBytes = 32;
// SQLite keeps these beside the database; they belong to it and travel with it when it is moved.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
// CheckSettingsTable goes through these in order and stops at the first one missing, so a table
// without a key column is judged foreign even when kind is missing too.
constexpr const char* kColumnsNeeded[] = {"key", "kind", "value"};
// Rows no read of this version can make sense of; they are set aside, never overwritten.
constexpr const char* kUnreadableRow =
    " WHERE typeof(value) IN ('text', 'blob') OR coalesce(kind, '') NOT IN ('int', 'float')";

// The link itself is looked at, not its target, so a dangling symbolic link still counts as
// something that occupies the name.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The companions move along under the same suffixes, so a name is free only when none of them
// would land on an existing file.
bool NameTaken(const std::string& path) {
    if (Exists(path)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (Exists(path + suffix)) return true;
    }
    return false;
}

// A time that cannot be read counts as not new. One in the future counts as new, since its age is
// negative and so below the limit.
bool IsNew(const std::string& path) {
    std::error_code ec;
    const auto written = fs::last_write_time(path, ec);
    return !ec && fs::file_time_type::clock::now() - written < kNewFileAge;
}

// Takes HOME when it is set and not empty, then the user database's entry for this user, then the
// current directory.
std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    passwd entry{};
    passwd* found = nullptr;
    // The strings that entry points to lie in this buffer, so the directory has to be copied into
    // the returned string before the buffer goes.
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->pw_dir;
    }
    return ".";
}

// SQLITE_STATIC makes no copy: the string has to stay alive and unchanged until the statement has
// run and Finish has dropped the binding. A temporary must not be passed.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Resetting ends the statement and lets go of its lock; clearing then removes the pointers to text
// that BindText left with SQLite. Column values must be read before this.
void Finish(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace

// Until Open is called the store already works, with nothing but a database in memory behind it.
SqliteStore::SqliteStore(std::string bankedKey) : KeyValueStore(std::move(bankedKey)) {
    problem_ = "no settings file was opened";
    OpenInMemory();
}

std::string SqliteStore::DefaultDirectory() {
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path base = dataHome != nullptr && dataHome[0] == '/'
                              ? fs::path(dataHome)
                              : fs::path(HomeDirectory()) / ".local/share";
    // The empty last part gives the path a closing slash: XDG_DATA_HOME=/data gives
    // /data/fogstep/. An unset, empty or relative value leads to .local/share under the home
    // directory instead.
    return (base / "fogstep" / "").string();
}

// May be called again on the same object, which is why everything an earlier opening left is
// cleared first. The result tells only whether the file takes writes; the store can be used either
// way.
bool SqliteStore::Open(const std::string& directory, DebugLog& log) {
    log_ = &log;
    notices_.clear();
    problem_.clear();
    pending_.clear();
    movedAside_.clear();
    path_ = directory.empty() ? std::string() : (fs::path(directory) / kFileName).string();
    keptInFile_ = true;
    const bool opened = OpenFile(directory);
    // Has to follow OpenFile, because kept amounts are only tried against the database when the
    // state is Saving.
    TakeUpRecords();
    OpenRuns();
    return opened;
}

// movedAside_ is empty unless a damaged file was just replaced, so runs are carried over only in
// that case.
void SqliteStore::OpenRuns() {
    if (TakesWrites()) {
        history_ =
            SqliteRunHistory::Open(path_, movedAside_, [this](const std::string& line) { Tell(line); });
        lastRun_ = std::make_unique<LastRunFile>(LastRunFile::BesideStore(path_));
    } else {
        // The file's runs are shown only when its settings could be read as well; in the Memory
        // state the empty path gives an empty history.
        history_ = SqliteRunHistory::ReadOnly(state_ == State::ReadOnly ? path_ : std::string(), problem_);
        lastRun_ = std::make_unique<MemoryLastRun>();
    }
}

// Returns true only when the file itself takes writes. Every other way out goes through
// KeepInMemory, with the settings that could still be read or with none.
bool SqliteStore::OpenFile(const std::string& directory) {
    if (directory.empty()) return KeepInMemory({}, "no data directory was given");
    // Only a log that already held changes may hold values newer than the file: one that a failed
    // open below leaves behind holds none.
    std::error_code sizeError;
    // On failure file_size returns the largest possible number, so a missing log would pass the
    // size test; the error is set by then and rules it out.
    logBeforeOpen_ = fs::file_size(path_ + "-wal", sizeError) > kLogHeaderBytes && !sizeError;
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) return KeepInMemory({}, "the data directory cannot be created (" + ec.message() + ")");

    // SQLite would wait forever to open a FIFO, and the file alone is no use without its companions.
    if (const std::string unopenable = UnopenableFile(); !unopenable.empty())
        return KeepInMemory({}, unopenable);
    // SQLite has to create its companion files in this directory, so a writable database file
    // alone is not enough. The settings in it are still read.
    if (access(directory.c_str(), W_OK | X_OK) != 0) {
        const std::string why = std::error_code(errno, std::generic_category()).message();
        return KeepInMemory(SettingsFileReader::Read(path_, bankedKey_),
                            "the data directory is not writable (" + why + ")");
    }
    // Held to the end of the function, so it covers the opening as well as any move. Opening goes
    // ahead without it, but a file is moved only by the instance that has the lock; otherwise two
    // could each move the other's fresh file aside.
    const DirectoryLock lock(directory);
    std::string reason;
    switch (OpenForWriting(reason)) {
        case OpenResult::Ready:
            state_ = State::Saving;
            SetAsideUnreadableValues();
            return true;
        case OpenResult::Damaged:
            if (lock.Held()) return StartAfresh(reason);
            reason = "it looks damaged (" + reason + ") but another instance of the game is opening it";
            break;
        case OpenResult::Foreign:
            if (lock.Held()) return StartBesideForeignFile(reason);
            reason = "it is not this game's settings file (" + reason +
                     ") but another instance of the game is opening it";
            // A foreign file is not read at all, so none of its rows can pass for settings of this
            // game.
            return KeepInMemory({}, reason);
        // Covers a file that is locked, read-only or otherwise out of reach. It stays where it is
        // and only its readable settings are used.
        case OpenResult::Unusable:
            break;
    }
    return KeepInMemory(SettingsFileReader::Read(path_, bankedKey_), reason);
}

// Statements go before their connection. SQLite keeps a connection alive while one of its
// statements exists, and StartAfresh and StartBesideForeignFile rename the file straight after
// this call.
void SqliteStore::Close() {
    select_.reset();
    upsert_.reset();
    add_.reset();
    markAdded_.reset();
    deleteAll_.reset();
    db_.reset();
}

// If even this database cannot be set up, all handles end up null. Reads then find nothing and
// writes fail, because each of them checks its statement or the connection first.
void SqliteStore::OpenInMemory() {
    Close();
    state_ = State::Memory;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    std::string reason;
    if (rc != SQLITE_OK || !CreateTables(reason) || !PrepareStatements(reason)) {
        ReportFailure("keep settings in memory: " + (reason.empty() ? Sqlite::ErrorText(raw) : reason));
        Close();
    }
}

SqliteStore::OpenResult SqliteStore::OpenForWriting(std::string& reason) {
    Close();
    sqlite3* raw = nullptr;
    // A missing file is created empty here and passes the checks below as a database without
    // objects, which is how a first start gets its tables.
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        reason = Sqlite::ErrorText(raw);
        return Sqlite::IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // SQLite quietly opens a write-protected file for reading only even when asked for writing, so
    // a successful open does not show that it can be written.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        reason = "the settings file is read-only";
        return OpenResult::Unusable;
    }
    // Comes before the write transaction, so no tables are created in a file that turns out to be
    // damaged.
    const OpenResult integrity = CheckIntegrity(reason);
    if (integrity != OpenResult::Ready) return integrity;
    // Another instance starting at the same moment waits here until the file is wholly set up,
    // so every instance sees either an empty file or a finished one.
    if (!Sqlite::Execute(raw, "PRAGMA synchronous = FULL; BEGIN IMMEDIATE", reason))
        return OpenResult::Unusable;
    const OpenResult layout = PrepareLayout(reason);
    // A layout that was refused and a commit that failed both roll back, so tables made on the way
    // do not stay. The layout's own verdict is passed on; only a failed commit becomes Unusable.
    if (layout != OpenResult::Ready || !Sqlite::Execute(raw, "COMMIT", reason)) {
        std::string ignored;
        Sqlite::Execute(raw, "ROLLBACK", ignored);
        return layout == OpenResult::Ready ? OpenResult::Unusable : layout;
    }
    // Only once the file is known to be ours. With a write-ahead log and full sync every commit
    // reaches the disk before the write returns; where the file system cannot hold a write-ahead
    // log SQLite keeps its rollback journal, which full sync makes just as durable.
    return Sqlite::Execute(raw, "PRAGMA journal_mode = WAL", reason) ? OpenResult::Ready
                                                                     : OpenResult::Unusable;
}

// A sound database answers with the single row "ok". The argument 1 makes SQLite stop at the first
// problem, since one is enough to call the file damaged and to name it in the message.
SqliteStore::OpenResult SqliteStore::CheckIntegrity(std::string& reason) const {
    std::vector<std::string> findings;
    const int rc = Sqlite::ForEachRow(db_.get(), "PRAGMA integrity_check(1)", [&](sqlite3_stmt* row) {
        findings.push_back(Sqlite::ColumnText(row, 0));
    });
    // An error while checking is not always damage: a lock that outlasts the timeout ends here too
    // and leaves the file Unusable, so that it is not moved aside.
    if (rc != SQLITE_OK) {
        reason = Sqlite::ErrorText(db_.get());
        return Sqlite::IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    if (findings.size() != 1 || findings.front() != "ok") {
        std::string finding = findings.empty() ? std::string("no result") : findings.front();
        std::replace(finding.begin(), finding.end(), '\n', ' ');  // the log wants one line
        reason = "integrity check: " + finding;
        return OpenResult::Damaged;
    }
    return OpenResult::Ready;
}

// Inside the write transaction: creates the tables in an empty file, accepts any settings table
// with the columns this version reads and writes, and marks the file as ours, which also proves
// that it can be written.
SqliteStore::OpenResult SqliteStore::PrepareLayout(std::string& reason) {
    int applicationId = 0;
    int objectCount = 0;
    int rc = Sqlite::ForEachRow(db_.get(), "PRAGMA application_id",
                                [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int(row, 0); });
    if (rc == SQLITE_OK) {
        rc = Sqlite::ForEachRow(db_.get(), "SELECT count(*) FROM sqlite_master",
                                [&](sqlite3_stmt* row) { objectCount = sqlite3_column_int(row, 0); });
    }
    if (rc != SQLITE_OK) {
        reason = Sqlite::ErrorText(db_.get());
        return Sqlite::IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    // Zero is what SQLite gives a file nobody has marked, so an unmarked one is not refused here
    // but judged by its settings table.
    if (applicationId != 0 && applicationId != kApplicationId) {
        reason = "it is marked as another program's";
        return OpenResult::Foreign;
    }
    // A new file has no objects and skips this check; its tables are created below.
    if (objectCount > 0) {
        const OpenResult table = CheckSettingsTable(reason);
        if (table != OpenResult::Ready) return table;
    }
    if (!CreateTables(reason)) return OpenResult::Unusable;
    // Having the right columns is not enough: ON CONFLICT (key) only compiles when key is unique.
    // A table without that is treated as damaged, so its rows are carried into a proper one.
    if (!PrepareStatements(reason)) {
        reason = "its settings table cannot be used: " + reason;
        return OpenResult::Damaged;
    }
    const std::string markAsOurs = "PRAGMA application_id = " + std::to_string(kApplicationId);
    return Sqlite::Execute(db_.get(), markAsOurs, reason) ? OpenResult::Ready : OpenResult::Unusable;
}

SqliteStore::OpenResult SqliteStore::CheckSettingsTable(std::string& reason) const {
    std::vector<std::string> columns;
    std::string unfillable;
    const int rc = Sqlite::ForEachRow(
        db_.get(), "SELECT name, \"notnull\", dflt_value, pk FROM pragma_table_info('settings')",
        [&](sqlite3_stmt* row) {
            columns.push_back(Sqlite::ColumnText(row, 0));
            const bool mustBeFilled = sqlite3_column_int(row, 1) != 0 &&
                                      sqlite3_column_type(row, 2) == SQLITE_NULL &&
                                      sqlite3_column_int(row, 3) == 0;
            if (mustBeFilled) unfillable = columns.back();
        });
    if (rc != SQLITE_OK) {
        reason = Sqlite::ErrorText(db_.get());
        return Sqlite::IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    if (columns.empty()) {
        reason = "it holds no settings table";
        // An older file is foreign and may be moved aside. A young one is only unusable for this
        // session and stays in place, so a program still setting it up does not lose it.
        if (!IsNew(path_)) return OpenResult::Foreign;
        reason += " and was created moments ago, perhaps by another program; left it alone";
        return OpenResult::Unusable;
    }
    for (const char* needed : kColumnsNeeded) {
        if (std::find(columns.begin(), columns.end(), needed) == columns.end()) {
            reason = std::string("its settings table has no column '") + needed + "'";
            // Only the kind came later: a table without it is an early one of ours, whose values
            // are carried with their kinds told by the values themselves.
            return needed == std::string("kind") ? OpenResult::Damaged : OpenResult::Foreign;
        }
    }
    const bool ours = std::find(std::begin(kColumnsNeeded), std::end(kColumnsNeeded), unfillable) !=
                      std::end(kColumnsNeeded);
    if (!unfillable.empty() && !ours) {
        reason = "its settings table needs a value for column '" + unfillable +
                 "', which this version does not write";
        return OpenResult::Damaged;
    }
    return OpenResult::Ready;
}

// Used for the file and for the database in memory alike. Tables already there are left alone, so
// a file that has only the settings table gains the other two. The key of unreadable_settings is
// not unique, because the same setting may be set aside more than once.
bool SqliteStore::CreateTables(std::string& reason) {
    // Values carry their own kind; no constraint on it, so that rows carried out of another layout
    // always fit and those that make no sense are set aside rather than refused.
    return Sqlite::Execute(
        db_.get(),
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
        "CREATE TABLE IF NOT EXISTS unreadable_settings"
        " (key TEXT NOT NULL, kind, value, found_at TEXT NOT NULL);"
        // The ids of amounts that were kept aside after a failed write and have since been added.
        "CREATE TABLE IF NOT EXISTS kept_adds"
        " (id TEXT PRIMARY KEY NOT NULL, key TEXT NOT NULL, amount INTEGER NOT NULL, added_at TEXT NOT "
        "NULL);",
        reason);
}

// The adding statement works in 64 bits and then limits the result to the int range: 2147483600
// plus 100 is stored as 2147483647. A missing key starts at the amount itself, NULL counts as 0,
// and a decimal such as 3.7 is cut to 3 before the amount is added.
bool SqliteStore::PrepareStatements(std::string& reason) {
    return Prepare("SELECT kind, value FROM settings WHERE key = ?1", select_, reason) &&
           Prepare(
               "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
               " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
               upsert_, reason) &&
           // A value that is not a number stays as it is: the statement then returns no row.
           Prepare(
               "INSERT INTO settings (key, kind, value) VALUES (?1, 'int', ?2)"
               " ON CONFLICT (key) DO UPDATE SET kind = 'int',"
               " value = max(-2147483648, min(2147483647, CAST(coalesce(value, 0) AS INTEGER) + ?2))"
               " WHERE typeof(value) IN ('integer', 'real', 'null')"
               " RETURNING value",
               add_, reason) &&
           Prepare(
               "INSERT INTO kept_adds (id, key, amount, added_at) VALUES (?1, ?2, ?3, ?4)"
               " ON CONFLICT (id) DO NOTHING",
               markAdded_, reason) &&
           Prepare("DELETE FROM settings", deleteAll_, reason);
}

// On failure SQLite hands back a null handle, so the statement ends up null, and that is what the
// later null checks look for.
bool SqliteStore::Prepare(const char* sql, Sqlite::Statement& statement, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) reason = Sqlite::ErrorText(db_.get());
    return rc == SQLITE_OK;
}

std::string SqliteStore::UnopenableFile() const {
    std::string problem = RegularFile::Problem(path_);
    for (const char* suffix : kCompanionSuffixes) {
        if (problem.empty()) problem = RegularFile::Problem(path_ + suffix);
    }
    return problem;
}

bool SqliteStore::StartAfresh(const std::string& damage) {
    // The connection has to be gone before the rename, or SQLite would keep working on the moved
    // file.
    Close();
    std::string movedTo;
    std::string moveError;
    if (!MoveAside("damaged", movedTo, moveError)) {
        return KeepInMemory(
            SettingsFileReader::Read(path_, bankedKey_),
            "it is damaged (" + damage + ") and could not be moved aside (" + moveError + ")");
    }
    // Read from its new place, where any write-ahead log now lies beside it under the matching
    // name.
    const SettingsFileReader::Contents old = SettingsFileReader::Read(movedTo, bankedKey_);
    // OpenRuns passes this on, so the runs in the damaged file are carried as well as the
    // settings.
    movedAside_ = movedTo;
    std::string reason;
    // The old name is free now, so this creates an empty file and sets it up. If that fails, the
    // settings just read still serve this session.
    if (OpenForWriting(reason) != OpenResult::Ready) {
        return KeepInMemory(old, "its damaged copy was moved to '" + movedTo +
                                     "' but a fresh one cannot be made (" + reason + ")");
    }
    state_ = State::Saving;
    Carry(old.rows);
    std::string carried = "nothing in it could be read";
    if (!old.rows.empty()) {
        // The reader looks the banked key up by itself before the rest, so if it was found at all
        // it is the first row.
        const bool hasBanked = !bankedKey_.empty() && old.rows.front().key == bankedKey_;
        carried = "carried " + std::to_string(old.rows.size()) + " readable settings" +
                  (hasBanked ? " with the banked " + bankedKey_ : "");
    }
    if (!old.stoppedBy.empty())
        carried += (old.rows.empty() ? " (" : ", the rest could not be read (") + old.stoppedBy + ")";
    Tell("Settings database '" + path_ + "' was damaged (" + damage + "); moved it to '" + movedTo +
         "' and " + carried + " into a fresh '" + path_ + "'.");
    // Carried rows keep their stored types, so the values that make no sense are now in the fresh
    // table and have to be sorted out there.
    SetAsideUnreadableValues();
    return true;
}

// Another program's file is its own: it is kept whole under a new name, and nothing of it is taken
// for this game's settings.
bool SqliteStore::StartBesideForeignFile(const std::string& what) {
    Close();
    std::string movedTo;
    std::string reason;
    if (!MoveAside("foreign", movedTo, reason)) {
        return KeepInMemory({}, "it is not this game's settings file (" + what +
                                    ") and could not be moved aside (" + reason + ")");
    }
    // Tries again on the freed name. movedAside_ is left empty, so the run history takes nothing
    // from the foreign file either.
    if (OpenForWriting(reason) != OpenResult::Ready) {
        return KeepInMemory({}, "it is not this game's settings file, kept as '" + movedTo +
                                    "', and a fresh one cannot be made (" + reason + ")");
    }
    state_ = State::Saving;
    Tell("'" + path_ + "' is not this game's settings file (" + what + "); kept as '" + movedTo +
         "' and started a fresh one.");
    return true;
}

// Returns false in every case, so callers can return its result as their own. Contents without
// anything readable, such as {}, lead to the Memory state with no settings.
bool SqliteStore::KeepInMemory(const SettingsFileReader::Contents& contents, const std::string& reason) {
    OpenInMemory();
    Carry(contents.rows);
    // Set after OpenInMemory, which puts the state to Memory itself.
    state_ = contents.readable ? State::ReadOnly : State::Memory;
    problem_ = reason;
    std::string kept = contents.readable
                           ? "the " + std::to_string(contents.rows.size()) +
                                 " settings it holds are used, and changes last this session only"
                           : "settings are kept in memory this session";
    // Both are needed for the warning: the log was left out of the reading, and it held changes
    // before this opening began. An empty log left by a failed open costs no values.
    if (contents.logUnread && logBeforeOpen_) {
        problem_ += "; newer values saved in '" + path_ + "-wal' cannot be read";
        kept += "; its write-ahead log '" + path_ + "-wal' cannot be read, so the values shown" +
                (bankedKey_.empty() ? "" : ", the banked " + bankedKey_ + " among them,") +
                " may be older than the last ones saved";
    }
    Tell("Progress is not being saved to '" + path_ + "': " + reason + "; " + kept + ".");
    // Works on the copy in memory here, so the file keeps its rows.
    SetAsideUnreadableValues();
    return false;
}

bool SqliteStore::MoveAside(const char* label, std::string& movedTo, std::string& reason) const {
    const std::string base = path_ + "." + label + "-" + UtcTimestamp();
    movedTo = base;
    // A taken name gets -2, then -3 and so on at its end, so an earlier copy is not overwritten.
    for (int counter = 2; NameTaken(movedTo); ++counter) movedTo = base + "-" + std::to_string(counter);

    std::error_code ec;
    fs::rename(path_, movedTo, ec);
    for (const char* suffix : kCompanionSuffixes) {
        // SQLite finds a companion by adding its suffix to the database's name, so each one takes
        // the new name with its old suffix. Once a rename has failed, no further one is tried.
        if (!ec && Exists(path_ + suffix)) fs::rename(path_ + suffix, movedTo + suffix, ec);
    }
    if (ec) reason = ec.message();
    return !ec;
}

void SqliteStore::Carry(const std::vector<SettingsFileReader::Row>& rows) {
    if (rows.empty()) return;
    std::string reason;
    // One transaction for all rows means one commit to disk instead of one for each setting.
    Sqlite::Execute(db_.get(), "BEGIN IMMEDIATE", reason);
    for (const SettingsFileReader::Row& row : rows) {
        // Binding the stored value as it is keeps its type, so text or binary data arrives
        // unchanged and can be set aside later. A row that fails is reported by Write and the rest
        // still go in.
        Write(row.key, row.kind.c_str(), [&](sqlite3_stmt* s) { sqlite3_bind_value(s, 3, row.value.get()); });
    }
    if (!Sqlite::Execute(db_.get(), "COMMIT", reason))
        ReportFailure("carry settings into '" + path_ + "': " + reason);
}

namespace {

// What a row holds, in plain words and fit for a terminal: text quoted with its control bytes
// escaped, binary data as hex.
std::string DescribeStoredValue(sqlite3_stmt* row) {
    // Columns 2, 3 and 4 are the type, the shortened value and the full length, in the order
    // SetAsideUnreadableValues selects them.
    const std::string type = Sqlite::ColumnText(row, 2);
    const std::string shown = Sqlite::ColumnText(row, 3);
    if (type == "integer") return "an integer (" + shown + ")";
    if (type == "real") return "a decimal number (" + shown + ")";
    // The query passes on up to 41 characters, one more than the limit given here.
    if (type == "text") return "text " + InputFile::Quote(shown, 40);
    if (type == "blob") {
        const sqlite3_int64 length = sqlite3_column_int64(row, 4);
        if (length == 0) return "empty binary data";
        // The query turns at most 16 bytes into hex, so 20 bytes appear as 32 digits followed by
        // dots.
        return std::to_string(length) + " bytes of binary data (hex " + shown + (length > 16 ? "..." : "") +
               ")";
    }
    // Only NULL is left by now. Such a row was selected for its kind, since NULL with a known kind
    // is readable.
    return "no value";
}

std::string DescribeUnreadableRow(sqlite3_stmt* row, const std::string& path) {
    const std::string kind = Sqlite::ColumnText(row, 1);
    const std::string setting =
        "Setting " + InputFile::Quote(Sqlite::ColumnText(row, 0)) + " in '" + path + "'";
    // A row with a known kind is here only because its value is text or binary data, so the
    // message names the value. Further down, the kind itself is what cannot be read.
    if (kind == kIntKind)
        return setting + " holds " + DescribeStoredValue(row) + " where a whole number belongs";
    if (kind == kFloatKind)
        return setting + " holds " + DescribeStoredValue(row) + " where a decimal number belongs";
    return setting + " is of kind " + InputFile::Quote(kind) +
           ", which this game does not read (only 'int' and 'float'), and holds " + DescribeStoredValue(row);
}

}  // namespace

// A value of the wrong kind would read as the default and then be overwritten by the next write;
// it moves to a side table instead, with the time it was found, and the player is told.
void SqliteStore::SetAsideUnreadableValues() {
    // The descriptions are made before the rows move, as they can no longer be selected from
    // settings afterwards.
    std::vector<std::string> found;
    Sqlite::ForEachRow(
        db_.get(),
        std::string("SELECT key, kind, typeof(value), CASE typeof(value) WHEN 'blob' THEN "
                    "lower(hex(substr(value, 1, 16))) ELSE substr(value, 1, 41) END, length(value) "
                    "FROM settings") +
            kUnreadableRow,
        [&](sqlite3_stmt* row) { found.push_back(DescribeUnreadableRow(row, path_)); });
    if (found.empty()) return;
    const std::string timestamp = UtcTimestamp();
    std::string reason;
    // Each step runs only if the one before it succeeded, so no row is deleted without its copy,
    // and the commit sits at the end of the last step.
    const bool moved =
        Sqlite::Execute(db_.get(), "BEGIN IMMEDIATE", reason) &&
        Sqlite::ForEachRow(
            db_.get(),
            std::string(
                "INSERT INTO unreadable_settings (key, kind, value, found_at) SELECT key, kind, value, ?1"
                " FROM settings") +
                kUnreadableRow,
            [](sqlite3_stmt*) {}, [&](sqlite3_stmt* s) { BindText(s, 1, timestamp); }) == SQLITE_OK &&
        Sqlite::Execute(db_.get(), std::string("DELETE FROM settings") + kUnreadableRow + "; COMMIT;",
                        reason);
    if (!moved) {
        std::string ignored;
        Sqlite::Execute(db_.get(), "ROLLBACK", ignored);
    }
    // Three endings are possible: the move failed, the rows moved inside the file, or they moved
    // only in the copy in memory while the file still has them.
    const std::string outcome = !moved ? "; it reads as absent and could not be set aside (" + reason + ")"
                                : state_ == State::Saving
                                    ? "; it now reads as absent, and the old value is kept in the table "
                                      "unreadable_settings, found at " +
                                          timestamp
                                    : "; it reads as absent, and the file keeps it as it is";
    for (const std::string& line : found) Tell(line + outcome + ".");
}

// An absent key, text, binary data and a failed read all come back as not found; only the failed
// read is reported.
SqliteStore::StoredValue SqliteStore::Read(const std::string& key) const {
    StoredValue stored;
    sqlite3_stmt* statement = select_.get();
    if (statement == nullptr) return stored;
    BindText(statement, 1, key);
    const int rc = sqlite3_step(statement);
    const int type = rc == SQLITE_ROW ? sqlite3_column_type(statement, 1) : SQLITE_NULL;
    if (rc == SQLITE_ROW && type != SQLITE_TEXT && type != SQLITE_BLOB) {
        stored.found = true;
        stored.isFloat = Sqlite::ColumnText(statement, 0) == kFloatKind;
        // SQLite stores a NaN as NULL.
        stored.floatValue = type == SQLITE_NULL ? std::nan("") : sqlite3_column_double(statement, 1);
        // SQLite converts as it reads: a stored 3.7 gives 3 and NULL gives 0, so intValue is set
        // whatever the kind.
        stored.intValue = sqlite3_column_int64(statement, 1);
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        ReportFailure("read setting '" + key + "' from '" + path_ + "': " + Sqlite::ErrorText(db_.get()));
    }
    Finish(statement);
    return stored;
}

// Neither reports a failure nor marks the store as written. SetIntsTogether calls it several times
// in one transaction and may do either only once the whole is decided. bindValue has to fill
// parameter 3.
bool SqliteStore::Upsert(const std::string& key, const char* kind,
                         const std::function<void(sqlite3_stmt*)>& bindValue, std::string& failure) {
    sqlite3_stmt* statement = upsert_.get();
    if (statement == nullptr) {
        failure = "the store has no database";
        return false;
    }
    BindText(statement, 1, key);
    sqlite3_bind_text(statement, 2, kind, -1, SQLITE_STATIC);
    bindValue(statement);
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    if (!written) failure = Sqlite::ErrorText(db_.get());
    Finish(statement);
    return written;
}

bool SqliteStore::Write(const std::string& key, const char* kind,
                        const std::function<void(sqlite3_stmt*)>& bindValue) {
    // Without a statement the call fails quietly.
    if (upsert_ == nullptr) return false;
    std::string failure;
    const bool written = Upsert(key, kind, bindValue, failure);
    if (!written) {
        ReportFailure("save setting '" + key + "' to '" + path_ + "': " + failure);
        FailWrite(failure);
    } else {
        MarkWritten();
    }
    return written;
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) const {
    return AsInt(Read(key), PendingTotal(key), defaultValue);
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) const {
    return AsFloat(Read(key), PendingTotal(key), defaultValue);
}

// Summed in 64 bits because several amounts can pass the int range together: two of 2000000000
// make 4000000000.
long long SqliteStore::PendingTotal(const std::string& key) const {
    long long total = 0;
    for (const PendingAdds::Entry& entry : pending_) {
        if (entry.key == key) total += entry.amount;
    }
    return total;
}

void SqliteStore::SetInt(const std::string& key, int value) {
    Write(key, kIntKind, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

// A double holds each float exactly, so the value comes back as it was set. NaN is stored as NULL
// and becomes NaN again in Read.
void SqliteStore::SetFloat(const std::string& key, float value) {
    Write(key, kFloatKind, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

// One transaction: SQLite's journal undoes a part-done one at the next opening.
bool SqliteStore::SetIntsTogether(const IntValues& values) {
    // This text survives only when there is no connection; otherwise the step that fails replaces
    // it. An empty list commits an empty transaction and succeeds.
    std::string failure = "the store has no database";
    bool written = db_ != nullptr && Sqlite::Execute(db_.get(), "BEGIN IMMEDIATE", failure);
    for (size_t i = 0; written && i < values.size(); ++i) {
        const int value = values[i].second;
        written = Upsert(
            values[i].first, kIntKind, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); }, failure);
    }
    if (written) written = Sqlite::Execute(db_.get(), "COMMIT", failure);
    if (written) {
        MarkWritten();
        return true;
    }
    // Also runs when BEGIN itself failed; SQLite then answers with an error that is ignored.
    if (db_ != nullptr) {
        std::string ignored;
        Sqlite::Execute(db_.get(), "ROLLBACK", ignored);
    }
    std::string keys;
    for (const auto& [key, value] : values) keys += (keys.empty() ? "'" : ", '") + key + "'";
    ReportFailure("save settings " + keys + " together to '" + path_ + "': " + failure +
                  "; none of them changed");
    FailWrite(failure);
    return false;
}

// One committed step; total stays empty when the value there is not a number.
bool SqliteStore::AddOnce(const std::string& key, int amount, std::optional<int>& total,
                          std::string& failure) {
    // Returns true with total empty when the stored value is text or binary data, so callers have
    // to look at both. Within AddKept the change still waits for the outer commit.
    sqlite3_stmt* statement = add_.get();
    if (statement == nullptr) {
        failure = "the store has no database";
        return false;
    }
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, amount);
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        // The total has to be fetched before the next step, which ends the row it lies in.
        total = sqlite3_column_int(statement, 0);
        rc = sqlite3_step(statement);  // the change is committed when the statement ends
    }
    if (rc != SQLITE_DONE) {
        // A total that was returned but did not get committed must not reach the caller.
        total.reset();
        failure = Sqlite::ErrorText(db_.get());
    }
    Finish(statement);
    return rc == SQLITE_DONE;
}

// The amount waits in memory and, where the folder allows, in a record beside the file, so the
// next start adds it if this run cannot.
void SqliteStore::Keep(const std::string& key, int amount) {
    PendingAdds::Entry entry = PendingAdds::Make(key, amount);
    std::string unrecorded;
    // Without a path there is no place for a record, and the amount waits in memory only.
    // Recording comes before the copy into pending_, where DescribeKept looks at each entry's
    // recorded flag.
    if (!path_.empty() && !PendingAdds::Record(path_, entry, unrecorded)) {
        ReportFailure("keep " + std::to_string(amount) + " for setting '" + key + "' beside '" + path_ +
                      "': " + unrecorded + "; it is kept until the game closes");
    }
    pending_.push_back(entry);
}

void SqliteStore::DescribeKept() {
    const std::string failure = " (" + writeFailure_ + ")";
    if (pending_.empty()) {
        problem_ = "the settings file cannot be written" + failure;
        return;
    }
    const bool allRecorded = std::all_of(pending_.begin(), pending_.end(),
                                         [](const PendingAdds::Entry& entry) { return entry.recorded; });
    // With 30 and 12 waiting for a banked key named gold, the text begins "42 gold is not banked
    // yet".
    const long long banked = PendingTotal(bankedKey_);
    const std::string what = banked != 0 ? std::to_string(banked) + " " + bankedKey_ + " is not banked yet"
                                         : std::string("a value is not saved yet");
    const std::string later =
        banked != 0 ? "it is kept and banked at the next chance" : "it is kept and saved later";
    // The promise of a later chance is made only when every entry is recorded; a single one that
    // exists in memory alone changes the wording for all.
    problem_ = what + failure + "; " + (allRecorded ? later : "it is kept until the game closes");
}

// Needs at least one waiting entry. The usual timeout is put back after success and failure alike,
// so ordinary writes keep their longer patience.
bool SqliteStore::AddFirstKept(std::string& failure) {
    sqlite3_busy_timeout(db_.get(), kRetryBusyTimeoutMs);
    const bool added = AddKept(pending_.front(), failure);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    return added;
}

// An amount already in the database has to leave pending_ as well, or PendingTotal would count it
// a second time.
void SqliteStore::DropFirstKept() {
    PendingAdds::Forget(path_, pending_.front());
    pending_.erase(pending_.begin());
}

// The amount and the mark that it is in go in one transaction, so a record found again after a
// kill between the two steps below adds nothing the second time.
bool SqliteStore::AddKept(const PendingAdds::Entry& entry, std::string& failure) {
    sqlite3_stmt* mark = markAdded_.get();
    if (mark == nullptr || !Sqlite::Execute(db_.get(), "BEGIN IMMEDIATE", failure)) {
        if (mark == nullptr) failure = "the store has no database";
        return false;
    }
    BindText(mark, 1, entry.id);
    BindText(mark, 2, entry.key);
    sqlite3_bind_int(mark, 3, entry.amount);
    // Kept in a named variable because BindText makes no copy and the text is needed until the
    // statement has run.
    const std::string now = UtcTimestamp();
    BindText(mark, 4, now);
    const bool marked = sqlite3_step(mark) == SQLITE_DONE;
    if (!marked) failure = Sqlite::ErrorText(db_.get());
    // An id already in kept_adds inserts nothing, so the count is 0. It has to be read before
    // AddOnce, whose own insert changes it.
    const bool firstTime = marked && sqlite3_changes(db_.get()) == 1;
    Finish(mark);
    std::optional<int> total;
    // A mark that was already there counts as success without adding anything, so the caller can
    // drop the leftover record.
    bool added = marked && (!firstTime || AddOnce(entry.key, entry.amount, total, failure));
    // The mark is rolled back along with this failure, so the amount stays open and can still be
    // added once the setting holds a number.
    if (added && firstTime && !total) {
        failure = "setting '" + entry.key + "' holds something other than a number";
        added = false;
    }
    if (added && Sqlite::Execute(db_.get(), "COMMIT", failure)) return true;
    std::string ignored;
    Sqlite::Execute(db_.get(), "ROLLBACK", ignored);
    return false;
}

void SqliteStore::TakeUpRecords() {
    if (path_.empty()) return;
    std::vector<std::string> problems;
    std::vector<PendingAdds::Entry> found = PendingAdds::Load(path_, problems);
    for (const std::string& problem : problems) Tell(problem);
    if (found.empty()) return;
    // Taken up even when the file cannot be written, so the getters count these amounts in either
    // way.
    pending_.insert(pending_.end(), found.begin(), found.end());
    // Summed before the retry, which can take entries out of pending_.
    const long long banked = PendingTotal(bankedKey_);
    if (state_ == State::Saving && RetryPending() && log_ != nullptr) {
        log_->Log("Banked " + std::to_string(banked) + " " + bankedKey_ + " kept from an earlier run in '" +
                  path_ + "'.");
    }
}

// An amount still waiting makes its key exist, even though the database has no row for it yet.
bool SqliteStore::HasKey(const std::string& key) const {
    return Read(key).found || std::any_of(pending_.begin(), pending_.end(),
                                          [&](const PendingAdds::Entry& e) { return e.key == key; });
}

// Empties the settings table alone. Rows set aside, the marks of added amounts and the entries in
// pending_ stay; without the marks, a record left on disk could be added twice.
void SqliteStore::DeleteAll() {
    sqlite3_stmt* statement = deleteAll_.get();
    if (statement == nullptr) return;
    if (sqlite3_step(statement) != SQLITE_DONE) {
        ReportFailure("delete settings in '" + path_ + "': " + Sqlite::ErrorText(db_.get()));
    }
    sqlite3_reset(statement);
}
