/*
 * Keeps finished runs as rows of one table and holds them in memory sorted by id. Opening reads
 * the whole table first, then in one write transaction moves an unusable table aside, prepares the
 * statements and inserts carried runs. When the file cannot be opened or written, the result is a
 * history in memory with whatever runs the file still yields. Saving later relies on the two
 * statements prepared at opening. Rows are read by column name, not by position, so tables of
 * another layout still give up their runs.
 */
#include "platform/store/SqliteRunHistory.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/store/SettingsFileReader.h"

namespace {

constexpr const char* kTable = "runs";
// The longest a statement waits for a lock held by another connection, which may be the settings'
// own connection to the same file.
constexpr int kBusyTimeoutMs = 2000;
// An existing runs table is left as it is whatever its columns, so Open still has to ask
// LayoutProblem. MoveAside runs the same text again once the old table has given up the name.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS runs (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL,"
    " seed INTEGER NOT NULL, daily INTEGER NOT NULL, distance INTEGER NOT NULL, gold INTEGER NOT NULL,"
    " level INTEGER NOT NULL, kills INTEGER NOT NULL, seconds REAL NOT NULL, cause TEXT NOT NULL,"
    " records INTEGER NOT NULL)";

// Table names cannot be bound as parameters, so they go into the SQL text as quoted identifiers
// with inner quotes doubled: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// One column of a row into the run's field of that name; false when it holds the wrong kind.
bool ReadField(sqlite3_stmt* row, int column, const std::string& name, RunRecord& run) {
    // Asked before the value is fetched, because SQLite leaves the type undefined once a fetch has
    // converted the value.
    const int type = sqlite3_column_type(row, column);
    if (name == "played_at" || name == "cause") {
        if (type != SQLITE_TEXT) return false;
        (name == "cause" ? run.cause : run.when) = Sqlite::ColumnText(row, column);
        return true;
    }
    if (name == "seconds") {
        // Whole numbers pass too, since a column declared with another type may hold 90 rather
        // than 90.0.
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
        run.seconds = sqlite3_column_double(row, column);
        return true;
    }
    const std::map<std::string, int*> ints = {{"distance", &run.distance},
                                              {"gold", &run.gold},
                                              {"level", &run.level},
                                              {"kills", &run.kills},
                                              {"records", &run.records}};
    const bool known = ints.contains(name) || name == "id" || name == "seed" || name == "daily";
    if (!known) return true;  // a newer version's column: not ours to read
    // NULL fails here as well, so a run with an empty count is unreadable rather than read as 0.
    if (type != SQLITE_INTEGER) return false;
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    if (name == "id") {
        run.id = value;
    } else if (name == "seed") {
        // SQLite integers are signed, so a seed above the signed range is stored as a negative
        // number; this cast undoes the one in InsertRows. The largest seed is stored as -1 and
        // comes back unchanged.
        run.seed = static_cast<uint64_t>(value);
    } else if (name == "daily") {
        run.daily = value != 0;
    } else {
        *ints.at(name) = static_cast<int>(std::clamp<sqlite3_int64>(value, INT32_MIN, INT32_MAX));
    }
    return true;
}

// Dropping the separators turns a stamp such as 2026-12-26T13:30:00Z into 20261226T133000Z, short
// enough to end a table name.
std::string Timestamp() {
    std::string stamp = RunHistory::UtcNow();
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    return stamp;
}

}  // namespace

// Prepare numbers its parameters by position in this list, from ?2 for played_at to ?11 for
// records, and InsertRows binds those numbers directly. A change of order or a new column has to
// be made in both places.
const std::vector<std::string>& SqliteRunHistory::Columns() {
    static const std::vector<std::string> columns = {"played_at", "seed",  "daily",   "distance", "gold",
                                                     "level",     "kills", "seconds", "cause",    "records"};
    return columns;
}

SqliteRunHistory::SqliteRunHistory(Sqlite::Database db, std::string path)
    : db_(std::move(db)), path_(std::move(path)) {}

std::unique_ptr<RunHistory> SqliteRunHistory::Open(const std::string& path, const std::string& carryFrom,
                                                   const Tell& tell) {
    sqlite3* raw = nullptr;
    // No SQLITE_OPEN_CREATE: a missing file is a failure here and does not become an empty
    // database.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Sqlite::Database db(raw);
    if (rc != SQLITE_OK)
        return ReadOnly(
            path, "the settings file cannot be opened for the run history (" + Sqlite::ErrorText(raw) + ")");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The constructor is private, so std::make_unique cannot reach it. raw stays usable below
    // because history now owns the same connection.
    std::unique_ptr<SqliteRunHistory> history(new SqliteRunHistory(std::move(db), path));
    std::string reason;
    // The settings' connection already put the file in write-ahead mode.
    if (!Sqlite::Execute(raw, "PRAGMA synchronous = NORMAL", reason) ||
        !Sqlite::Execute(raw, kCreate, reason)) {
        return ReadOnly(path, "the run history cannot be written (" + reason + ")");
    }
    std::string problem = history->LayoutProblem();
    // Read before anything is changed, while the table still has its own name; if it has to be
    // moved aside, these rows are what fills the fresh one.
    Rows rows = Read(raw, kTable);
    if (problem.empty() && (rows.unreadable > 0 || !rows.stoppedBy.empty())) {
        problem = rows.stoppedBy.empty() ? std::to_string(rows.unreadable) + " of its runs cannot be read"
                                         : "reading it stopped (" + rows.stoppedBy + ")";
    }
    // Carried runs are appended behind this many of the table's own, which lets both messages
    // below count them apart.
    const size_t ownRows = rows.readable.size();
    if (!carryFrom.empty()) {
        Rows carried = ReadOnlyFile(carryFrom);
        rows.readable.insert(rows.readable.end(), carried.readable.begin(), carried.readable.end());
    }
    // A usable table with nothing to carry needs no inserts: 40 runs read and none appended gives
    // 40 > 40, false. When runs are inserted, the table's own go in again under their ids and
    // replace themselves.
    const bool carries = !problem.empty() || rows.readable.size() > ownRows;
    // The order matters: the insert statement can only be compiled against a table with all its
    // columns, so moving aside comes before Prepare, and InsertRows uses the statement Prepare
    // made. As one transaction, a failure at any step also undoes the rename.
    const bool ready = history->InTransaction(
        [&](std::string& failure) {
            return (problem.empty() || history->MoveAside(failure)) && history->Prepare(failure) &&
                   (!carries || history->InsertRows(rows.readable, failure));
        },
        reason);
    if (!ready) return ReadOnly(path, "the run history cannot be written (" + reason + ")");
    // Told only after the commit, so the message cannot describe a move that was rolled back.
    if (!problem.empty()) {
        tell("The run history in '" + path + "' could not be used (" + problem + "); kept it as table '" +
             history->movedTo_ + "' and carried its " + std::to_string(ownRows) +
             " readable runs into a fresh one.");
    }
    if (rows.readable.size() > ownRows) {
        tell("Carried " + std::to_string(rows.readable.size() - ownRows) + " runs of the history out of '" +
             carryFrom + "'.");
    }
    // The select names no order and carried runs were appended at the end, so the ids may be mixed
    // until here.
    std::sort(rows.readable.begin(), rows.readable.end(),
              [](const RunRecord& a, const RunRecord& b) { return a.id < b.id; });
    history->runs_ = std::move(rows.readable);
    return history;
}

// An empty path, a file that cannot be opened and a file without a runs table all give no rows and
// no error to the caller.
SqliteRunHistory::Rows SqliteRunHistory::ReadOnlyFile(const std::string& path) {
    if (path.empty()) return {};
    SettingsFileReader::Contents opened;
    const Sqlite::Database db = SettingsFileReader::OpenForReading(path, opened);
    return db ? Read(db.get(), kTable) : Rows{};
}

std::unique_ptr<RunHistory> SqliteRunHistory::ReadOnly(const std::string& path, const std::string& reason) {
    std::vector<RunRecord> runs = ReadOnlyFile(path).readable;
    std::sort(runs.begin(), runs.end(), [](const RunRecord& a, const RunRecord& b) { return a.id < b.id; });
    return std::make_unique<MemoryRunHistory>(std::move(runs), reason);
}

// Columns the table lacks leave their fields at the defaults of RunRecord, and one bad value drops
// only its own row. Rows read before an error are kept.
SqliteRunHistory::Rows SqliteRunHistory::Read(sqlite3* db, const std::string& table) {
    Rows rows;
    long long nextId = 0;
    const int rc = Sqlite::ForEachRow(db, "SELECT * FROM " + Quoted(table), [&](sqlite3_stmt* row) {
        RunRecord run;
        bool readable = true;
        for (int column = 0; column < sqlite3_column_count(row); ++column) {
            readable = ReadField(row, column, sqlite3_column_name(row, column), run) && readable;
        }
        if (!readable) {
            ++rows.unreadable;
            return;
        }
        // A table without an id column leaves id at 0, so its runs are numbered in reading order:
        // 1, 2, 3. After a stored id of 7 the next such run gets 8.
        if (run.id == 0) run.id = ++nextId;
        nextId = std::max(nextId, run.id);
        rows.readable.push_back(run);
    });
    // SQLITE_ERROR is what SQLite answers when the table does not exist; that counts as an empty
    // history, not as reading cut short.
    if (rc != SQLITE_OK && rc != SQLITE_ERROR) rows.stoppedBy = Sqlite::ErrorText(db);
    return rows;
}

std::string SqliteRunHistory::LayoutProblem() const {
    std::vector<std::string> columns;
    std::string unfillable;
    Sqlite::ForEachRow(db_.get(), "SELECT name, \"notnull\", dflt_value, pk FROM pragma_table_info('runs')",
                       [&](sqlite3_stmt* row) {
                           columns.push_back(Sqlite::ColumnText(row, 0));
                           const bool ours = columns.back() == "id" ||
                                             std::find(Columns().begin(), Columns().end(), columns.back()) !=
                                                 Columns().end();
                           // An insert that leaves this column out would fail: it is NOT NULL, has
                           // no default and is not part of the primary key. A foreign column "mode
                           // TEXT NOT NULL" is such a case, while adding DEFAULT '' makes it
                           // acceptable.
                           const bool mustBeFilled = sqlite3_column_int(row, 1) != 0 &&
                                                     sqlite3_column_type(row, 2) == SQLITE_NULL &&
                                                     sqlite3_column_int(row, 3) == 0;
                           if (mustBeFilled && !ours) unfillable = columns.back();
                       });
    if (std::find(columns.begin(), columns.end(), "id") == columns.end()) return "it has no column 'id'";
    for (const std::string& needed : Columns()) {
        if (std::find(columns.begin(), columns.end(), needed) == columns.end())
            return "it has no column '" + needed + "'";
    }
    if (!unfillable.empty())
        return "it needs a value for column '" + unfillable + "', which this version does not write";
    return {};
}

bool SqliteRunHistory::MoveAside(std::string& failure) {
    const std::string base = std::string(kTable) + "_damaged_" + Timestamp();
    movedTo_ = base;
    bool taken = true;
    // Tries the plain name, then the same with _2, _3 and so on until sqlite_master has no object
    // of that name. Two moves within one second would otherwise collide.
    for (int counter = 2; taken; ++counter) {
        taken = false;
        Sqlite::ForEachRow(
            db_.get(), "SELECT 1 FROM sqlite_master WHERE name = ?1", [&](sqlite3_stmt*) { taken = true; },
            [&](sqlite3_stmt* s) { BindText(s, 1, movedTo_); });
        if (taken) movedTo_ = base + "_" + std::to_string(counter);
    }
    return Sqlite::Execute(db_.get(), "ALTER TABLE runs RENAME TO " + Quoted(movedTo_) + ";" + kCreate,
                           failure);
}

bool SqliteRunHistory::Prepare(std::string& reason) {
    std::string columns = "id";
    std::string values = "?1";
    for (size_t i = 0; i < Columns().size(); ++i) {
        columns += ", " + Columns()[i];
        values += ", ?" + std::to_string(i + 2);
    }
    // OR REPLACE lets Open insert runs whose ids are already in the table without a conflict.
    const std::string insert = "INSERT OR REPLACE INTO runs (" + columns + ") VALUES (" + values + ")";
    for (auto [sql, statement] :
         {std::pair{insert, &insert_}, std::pair{std::string("DELETE FROM runs WHERE id = ?1"), &forget_}}) {
        sqlite3_stmt* raw = nullptr;
        const int rc =
            sqlite3_prepare_v3(db_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) {
            reason = Sqlite::ErrorText(db_.get());
            return false;
        }
    }
    return true;
}

// Opens no transaction of its own: both callers run it inside InTransaction, so the runs written
// before a failing one are rolled back with it.
bool SqliteRunHistory::InsertRows(const std::vector<RunRecord>& runs, std::string& failure) {
    sqlite3_stmt* insert = insert_.get();
    for (const RunRecord& run : runs) {
        sqlite3_bind_int64(insert, 1, run.id);
        BindText(insert, 2, run.when);
        sqlite3_bind_int64(insert, 3, static_cast<sqlite3_int64>(run.seed));
        sqlite3_bind_int(insert, 4, run.daily ? 1 : 0);
        sqlite3_bind_int(insert, 5, run.distance);
        sqlite3_bind_int(insert, 6, run.gold);
        sqlite3_bind_int(insert, 7, run.level);
        sqlite3_bind_int(insert, 8, run.kills);
        sqlite3_bind_double(insert, 9, run.seconds);
        BindText(insert, 10, run.cause);
        sqlite3_bind_int(insert, 11, run.records);
        const bool written = sqlite3_step(insert) == SQLITE_DONE;
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // must come before the next run.
        sqlite3_reset(insert);
        if (!written) {
            failure = Sqlite::ErrorText(db_.get());
            return false;
        }
    }
    return true;
}

bool SqliteRunHistory::InTransaction(const std::function<bool(std::string&)>& steps, std::string& failure) {
    // IMMEDIATE takes the write lock at once, so a file held elsewhere is met here and not halfway
    // through the steps.
    if (!Sqlite::Execute(db_.get(), "BEGIN IMMEDIATE", failure)) return false;
    if (steps(failure) && Sqlite::Execute(db_.get(), "COMMIT", failure)) return true;
    // The rollback's own error goes into a separate string, so failure keeps the reason that led
    // to it.
    std::string ignored;
    Sqlite::Execute(db_.get(), "ROLLBACK", ignored);
    return false;
}

// Forgotten runs are deleted and the new one inserted as a unit, so a failure leaves the table as
// it was before the call. An id that is no longer there is not an error: the delete simply matches
// no row.
bool SqliteRunHistory::Save(const RunRecord& run, const std::vector<long long>& forgotten,
                            std::string& failure) {
    return InTransaction(
        [&](std::string& reason) {
            for (long long id : forgotten) {
                sqlite3_bind_int64(forget_.get(), 1, id);
                const bool done = sqlite3_step(forget_.get()) == SQLITE_DONE;
                sqlite3_reset(forget_.get());
                if (!done) {
                    reason = Sqlite::ErrorText(db_.get());
                    return false;
                }
            }
            return InsertRows({run}, reason);
        },
        failure);
}
