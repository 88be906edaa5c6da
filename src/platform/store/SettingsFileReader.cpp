#include "platform/store/SettingsFileReader.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSelectRows = "SELECT key, kind, value FROM settings";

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

}  // namespace

SettingsFileReader::Contents SettingsFileReader::Read(const std::string& path, const std::string& firstKey) {
    Contents contents;
    const Sqlite::Database db = OpenForReading(path, contents.stoppedBy);
    if (!db) return contents;

    const auto keep = [&](sqlite3_stmt* row) {
        const std::string key = Sqlite::ColumnText(row, 0);
        if (!contents.rows.empty() && contents.rows.front().key == key) return;
        contents.rows.push_back({key, Sqlite::ColumnText(row, 1),
                                 Sqlite::Value(sqlite3_value_dup(sqlite3_column_value(row, 2)))});
    };
    const int firstResult = Sqlite::ForEachRow(
        db.get(), std::string(kSelectRows) + " WHERE key = ?1", keep, [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 1, firstKey.data(), static_cast<int>(firstKey.size()), SQLITE_STATIC);
        });
    const int restResult = Sqlite::ForEachRow(db.get(), kSelectRows, keep);
    contents.readable = firstResult == SQLITE_OK || restResult == SQLITE_OK || !contents.rows.empty();
    if (restResult != SQLITE_OK) contents.stoppedBy = Sqlite::ErrorText(db.get());
    return contents;
}

// Without a write-ahead log beside it the file holds everything and is read as it lies, which
// leaves no companion files behind and needs no room on the disk. With a log, SQLite must read
// both; if it cannot (a full disk or a locked directory), the file alone is better than nothing.
Sqlite::Database SettingsFileReader::OpenForReading(const std::string& path, std::string& reason) {
    struct Attempt {
        std::string name;
        int flags;
    };
    std::vector<Attempt> attempts;
    std::error_code ec;
    if (fs::exists(path + "-wal", ec)) attempts.push_back({path, SQLITE_OPEN_READONLY});
    attempts.push_back({"file:" + UriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI});
    for (const Attempt& attempt : attempts) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(attempt.name.c_str(), &raw, attempt.flags, nullptr);
        Sqlite::Database db(raw);
        if (rc == SQLITE_OK && Sqlite::ForEachRow(raw, "SELECT count(*) FROM sqlite_master",
                                                  [](sqlite3_stmt*) {}) == SQLITE_OK) {
            return db;
        }
        reason = Sqlite::ErrorText(raw);
    }
    return nullptr;
}
