#include "platform/store/KeyValueStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x46475354;  // "FGST" in the database header marks the file as ours.
constexpr const char* kFileName = "settings.db";
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kNotSavedNote = "; settings will not be saved this session.";
// SQLite keeps these beside the database; they belong to it and travel with it when it is moved.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// SQLite's description of the last failure, with the operating system's reason when there is one.
std::string ErrorText(sqlite3* db) {
    if (db == nullptr) return "out of memory";
    std::string text = sqlite3_errmsg(db);
    const int osError = sqlite3_system_errno(db);
    if (osError != 0) text += " (" + std::generic_category().message(osError) + ")";
    return text;
}

// Integrity reports span several lines; the log wants one.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

bool IsDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs one parameterless statement and hands every row to onRow; returns the SQLite result code.
int ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) onRow(statement);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool NameTaken(const std::string& path) {
    if (Exists(path)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (Exists(path + suffix)) return true;
    }
    return false;
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->pw_dir;
    }
    return ".";
}

int TruncateToInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void KeyValueStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void KeyValueStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore() {
    OpenInMemory();
}

KeyValueStore::~KeyValueStore() {
    Close();
}

std::string KeyValueStore::DefaultDirectory() {
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path base = dataHome != nullptr && dataHome[0] == '/'
                              ? fs::path(dataHome)
                              : fs::path(HomeDirectory()) / ".local/share";
    return (base / "fogstep" / "").string();
}

bool KeyValueStore::Open(const std::string& directory, DebugLog& log) {
    log_ = &log;
    Close();
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec || directory.empty()) {
        const std::string why = directory.empty() ? "no directory given" : ec.message();
        return FallBackToMemory("Cannot create settings directory '" + directory + "': " + why +
                                kNotSavedNote);
    }
    if (access(directory.c_str(), W_OK | X_OK) != 0) {
        const std::string why = std::error_code(errno, std::generic_category()).message();
        return FallBackToMemory("Cannot write to settings directory '" + directory + "': " + why +
                                kNotSavedNote);
    }

    const std::string path = (fs::path(directory) / kFileName).string();
    std::string reason;
    OpenResult result = OpenFile(path, reason);
    if (result == OpenResult::Damaged) {
        Close();
        std::string movedTo;
        std::string moveError;
        if (!MoveAside(path, movedTo, moveError)) {
            return FallBackToMemory("Settings database '" + path + "' is damaged (" + reason +
                                    ") and could not be moved aside: " + moveError + kNotSavedNote);
        }
        log.Log("Settings database '" + path + "' was damaged (" + reason + "); moved it to '" + movedTo +
                "' and started with fresh settings.");
        result = OpenFile(path, reason);
    }
    if (result != OpenResult::Ready) {
        Close();
        return FallBackToMemory("Cannot open settings database '" + path + "': " + reason + kNotSavedNote);
    }
    path_ = path;
    return true;
}

void KeyValueStore::Close() {
    select_.reset();
    upsert_.reset();
    deleteAll_.reset();
    db_.reset();
    path_.clear();
}

void KeyValueStore::OpenInMemory() {
    Close();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    std::string reason;
    if (rc != SQLITE_OK || !CreateSchema(reason) || !PrepareStatements(reason)) {
        ReportFailure("keep settings in memory: " + (reason.empty() ? ErrorText(raw) : reason));
        Close();
    }
}

KeyValueStore::OpenResult KeyValueStore::OpenFile(const std::string& path, std::string& reason) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        reason = ErrorText(raw);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Unusable;
    }

    OpenResult result = CheckIntegrity(reason);
    if (result != OpenResult::Ready) return result;
    bool isEmpty = false;
    result = CheckSchema(isEmpty, reason);
    if (result != OpenResult::Ready) return result;
    if (!UseDurableJournal(reason)) return OpenResult::Unusable;
    if (isEmpty && !CreateSchema(reason)) return OpenResult::Unusable;
    return PrepareStatements(reason) ? OpenResult::Ready : OpenResult::Unusable;
}

KeyValueStore::OpenResult KeyValueStore::CheckIntegrity(std::string& reason) const {
    std::vector<std::string> findings;
    const int rc = ForEachRow(db_.get(), "PRAGMA integrity_check(1)",
                              [&](sqlite3_stmt* row) { findings.push_back(ColumnText(row, 0)); });
    if (rc != SQLITE_OK) {
        reason = ErrorText(db_.get());
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    if (findings.size() != 1 || findings.front() != "ok") {
        reason =
            "integrity check: " + (findings.empty() ? std::string("no result") : OneLine(findings.front()));
        return OpenResult::Damaged;
    }
    return OpenResult::Ready;
}

KeyValueStore::OpenResult KeyValueStore::CheckSchema(bool& isEmpty, std::string& reason) const {
    int applicationId = 0;
    int objectCount = 0;
    std::vector<std::string> columns;
    int rc = ForEachRow(db_.get(), "PRAGMA application_id",
                        [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int(row, 0); });
    if (rc == SQLITE_OK) {
        rc = ForEachRow(db_.get(), "SELECT count(*) FROM sqlite_master",
                        [&](sqlite3_stmt* row) { objectCount = sqlite3_column_int(row, 0); });
    }
    if (rc == SQLITE_OK) {
        rc = ForEachRow(db_.get(), "SELECT name FROM pragma_table_info('settings') ORDER BY cid",
                        [&](sqlite3_stmt* row) { columns.push_back(ColumnText(row, 0)); });
    }
    if (rc != SQLITE_OK) {
        reason = ErrorText(db_.get());
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }

    isEmpty = applicationId == 0 && objectCount == 0;
    if (isEmpty) return OpenResult::Ready;
    if (applicationId != kApplicationId) {
        reason = "not a settings database of this game";
        return OpenResult::Damaged;
    }
    if (columns != std::vector<std::string>{"key", "kind", "value"}) {
        reason = "unexpected table layout";
        return OpenResult::Damaged;
    }
    return OpenResult::Ready;
}

bool KeyValueStore::UseDurableJournal(std::string& reason) {
    // With a write-ahead log and full sync every commit reaches the disk before the write returns.
    // Where the file system cannot hold a write-ahead log SQLite keeps its rollback journal, which
    // full sync makes just as durable.
    const int rc = sqlite3_exec(db_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr,
                                nullptr, nullptr);
    if (rc != SQLITE_OK) reason = ErrorText(db_.get());
    return rc == SQLITE_OK;
}

bool KeyValueStore::CreateSchema(std::string& reason) {
    const std::string sql =
        "BEGIN;"
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL,"
        " kind TEXT NOT NULL CHECK (kind IN ('int', 'float')), value);"
        "PRAGMA application_id = " +
        std::to_string(kApplicationId) + "; COMMIT;";
    const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    reason = ErrorText(db_.get());
    sqlite3_exec(db_.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
    return false;
}

bool KeyValueStore::PrepareStatements(std::string& reason) {
    return Prepare("SELECT kind, value FROM settings WHERE key = ?1", select_, reason) &&
           Prepare(
               "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
               " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
               upsert_, reason) &&
           Prepare("DELETE FROM settings", deleteAll_, reason);
}

bool KeyValueStore::Prepare(const char* sql, Statement& statement, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) reason = ErrorText(db_.get());
    return rc == SQLITE_OK;
}

bool KeyValueStore::MoveAside(const std::string& path, std::string& movedTo, std::string& reason) const {
    const std::string base = path + ".damaged-" + UtcTimestamp();
    movedTo = base;
    for (int counter = 2; NameTaken(movedTo); ++counter) movedTo = base + "-" + std::to_string(counter);

    std::error_code ec;
    fs::rename(path, movedTo, ec);
    for (const char* suffix : kCompanionSuffixes) {
        if (!ec && Exists(path + suffix)) fs::rename(path + suffix, movedTo + suffix, ec);
    }
    if (ec) reason = ec.message();
    return !ec;
}

bool KeyValueStore::FallBackToMemory(const std::string& message) {
    if (log_ != nullptr) log_->Log(message);
    OpenInMemory();
    return false;
}

KeyValueStore::StoredValue KeyValueStore::Read(const std::string& key) const {
    StoredValue stored;
    sqlite3_stmt* statement = select_.get();
    if (statement == nullptr) return stored;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        stored.found = true;
        stored.isFloat = ColumnText(statement, 0) == kFloatKind;
        // SQLite stores a NaN as NULL.
        stored.floatValue = sqlite3_column_type(statement, 1) == SQLITE_NULL
                                ? std::nan("")
                                : sqlite3_column_double(statement, 1);
        stored.intValue = sqlite3_column_int64(statement, 1);
    } else if (rc != SQLITE_DONE) {
        ReportFailure("read setting '" + key + "': " + ErrorText(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return stored;
}

void KeyValueStore::Write(const std::string& key, bool isFloat, double value) {
    sqlite3_stmt* statement = upsert_.get();
    if (statement == nullptr) return;
    const char* kind = isFloat ? kFloatKind : kIntKind;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, kind, -1, SQLITE_STATIC);
    if (isFloat) {
        sqlite3_bind_double(statement, 3, value);
    } else {
        sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(value));
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        ReportFailure("save setting '" + key + "': " + ErrorText(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void KeyValueStore::ReportFailure(const std::string& what) const {
    if (log_ != nullptr) log_->Log("Could not " + what);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const StoredValue stored = Read(key);
    if (!stored.found) return defaultValue;
    if (stored.isFloat) return TruncateToInt(stored.floatValue, defaultValue);
    return TruncateToInt(static_cast<double>(stored.intValue), defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const StoredValue stored = Read(key);
    if (!stored.found) return defaultValue;
    return stored.isFloat ? static_cast<float>(stored.floatValue) : static_cast<float>(stored.intValue);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Write(key, false, value);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    Write(key, true, value);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return Read(key).found;
}

void KeyValueStore::DeleteAll() {
    sqlite3_stmt* statement = deleteAll_.get();
    if (statement == nullptr) return;
    if (sqlite3_step(statement) != SQLITE_DONE) ReportFailure("delete settings: " + ErrorText(db_.get()));
    sqlite3_reset(statement);
}
