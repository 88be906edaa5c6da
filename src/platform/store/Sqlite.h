#pragma once

#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

// The few SQLite calls the store makes in more than one place, with owning handles that close,
// finalize and free themselves.
class Sqlite {
public:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct FreeValue {
        void operator()(sqlite3_value* value) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    using Value = std::unique_ptr<sqlite3_value, FreeValue>;

    // SQLite's description of the last failure, with the operating system's reason when there is one.
    static std::string ErrorText(sqlite3* db);
    // Runs one statement (its parameters bound by bind, when given) and hands every row to onRow.
    // Returns SQLITE_OK when all rows were read, else the failing result code.
    static int ForEachRow(sqlite3* db, const std::string& sql,
                          const std::function<void(sqlite3_stmt*)>& onRow,
                          const std::function<void(sqlite3_stmt*)>& bind = {});
    // Runs statements without results; false, with the reason, when one fails.
    static bool Execute(sqlite3* db, const std::string& sql, std::string& reason);
    // Text of a column, which may hold NUL bytes.
    static std::string ColumnText(sqlite3_stmt* statement, int column);
    // SQLite reports damage through these two codes, whatever the extended code says.
    static bool IsDamage(int resultCode);
};
