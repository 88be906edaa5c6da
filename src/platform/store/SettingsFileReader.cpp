#include "platform/store/SettingsFileReader.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A settings table without a kind column (kept by an early version) holds only keys and values;
// the kind is then told by the value itself.
constexpr const char* kKindFromValue =
    "CASE typeof(value) WHEN 'integer' THEN 'int' WHEN 'real' THEN 'float' END";

// A file name as the path of a "file:" URI.
std::string UriPath(const std::string& path) {
    std::string escaped;
    for (const unsigned char c : path) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            escaped += code;
        }
    }
    return escaped;
}

std::string SelectRows(sqlite3* db) {
    bool hasKind = false;
    Sqlite::ForEachRow(db, "SELECT 1 FROM pragma_table_info('settings') WHERE name = 'kind' COLLATE NOCASE",
                       [&](sqlite3_stmt*) { hasKind = true; });
    return std::string("SELECT key, ") + (hasKind ? "kind" : kKindFromValue) + ", value FROM settings";
}

}  // namespace

SettingsFileReader::Contents SettingsFileReader::Read(const std::string& path, const std::string& firstKey) {
    Contents contents;
    const Sqlite::Database db = OpenForReading(path, contents);
    if (!db) return contents;
    const std::string selectRows = SelectRows(db.get());

    const auto keep = [&](sqlite3_stmt* row) {
        const std::string key = Sqlite::ColumnText(row, 0);
        if (!contents.rows.empty() && contents.rows.front().key == key) return;
        contents.rows.push_back({key, Sqlite::ColumnText(row, 1),
                                 Sqlite::Value(sqlite3_value_dup(sqlite3_column_value(row, 2)))});
    };
    const int firstResult =
        Sqlite::ForEachRow(db.get(), selectRows + " WHERE key = ?1", keep, [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 1, firstKey.data(), static_cast<int>(firstKey.size()), SQLITE_STATIC);
        });
    const int restResult = Sqlite::ForEachRow(db.get(), selectRows, keep);
    contents.readable = firstResult == SQLITE_OK || restResult == SQLITE_OK || !contents.rows.empty();
    if (restResult != SQLITE_OK) contents.stoppedBy = Sqlite::ErrorText(db.get());
    return contents;
}

// Without a write-ahead log beside it the file holds everything and is read as it lies, which
// leaves no companion files behind and needs no room on the disk. With a log, SQLite must read
// both; if it cannot (a full disk or a locked directory), the file alone is better than nothing,
// and the caller learns that newer changes may be missing. A file cut short is refused by SQLite
// as it stands, but the pages it still has can be read once SQLite is told to take the schema as
// it finds it, which on a read-only connection changes nothing.
Sqlite::Database SettingsFileReader::OpenForReading(const std::string& path, Contents& contents) {
    struct Attempt {
        std::string name;
        int flags;
        const char* setUp;
    };
    const std::string asItLies = "file:" + UriPath(path) + "?immutable=1";
    std::vector<Attempt> attempts;
    std::error_code ec;
    const bool hasLog = fs::exists(path + "-wal", ec);
    if (hasLog) attempts.push_back({path, SQLITE_OPEN_READONLY, nullptr});
    attempts.push_back({asItLies, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr});
    attempts.push_back({asItLies, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "PRAGMA writable_schema = ON"});
    for (const Attempt& attempt : attempts) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(attempt.name.c_str(), &raw, attempt.flags, nullptr);
        Sqlite::Database db(raw);
        std::string ignored;
        if (rc == SQLITE_OK && (attempt.setUp == nullptr || Sqlite::Execute(raw, attempt.setUp, ignored)) &&
            Sqlite::ForEachRow(raw, "SELECT count(*) FROM sqlite_master", [](sqlite3_stmt*) {}) ==
                SQLITE_OK) {
            contents.stoppedBy.clear();
            contents.logUnread = hasLog && attempt.name != path;
            return db;
        }
        contents.stoppedBy = Sqlite::ErrorText(raw);
    }
    return nullptr;
}
