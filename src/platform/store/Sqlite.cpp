/*
 * Puts the raw SQLite calls behind owning handles and a few helpers, so that callers see result
 * codes or a readable text and release nothing by hand.
 */
#include "platform/store/Sqlite.h"

#include <sqlite3.h>

#include <system_error>

// With sqlite3_close_v2 a connection whose statements are still open is freed once the last of
// them is finalized, so handles may be destroyed in either order.
void Sqlite::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void Sqlite::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Sqlite::FreeValue::operator()(sqlite3_value* value) const {
    sqlite3_value_free(value);
}

std::string Sqlite::ErrorText(sqlite3* db) {
    // A failed open leaves a null handle only when SQLite had no memory for it.
    if (db == nullptr) return "out of memory";
    std::string text = sqlite3_errmsg(db);
    const int osError = sqlite3_system_errno(db);
    if (osError != 0) text += " (" + std::generic_category().message(osError) + ")";
    return text;
}

int Sqlite::ForEachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& onRow,
                       const std::function<void(sqlite3_stmt*)>& bind) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
    const Statement statement(raw);
    if (rc == SQLITE_OK && bind) bind(raw);
    // A failed prepare skips the loop and its code is returned; SQLITE_OK only lets the first step
    // run.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(raw);
        if (rc == SQLITE_ROW) onRow(raw);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Sqlite::Execute(sqlite3* db, const std::string& sql, std::string& reason) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    reason = ErrorText(db);
    return false;
}

std::string Sqlite::ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                           : "";
}

bool Sqlite::IsDamage(int resultCode) {
    // The low byte of an extended code is its primary code: 267 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}
