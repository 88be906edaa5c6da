#pragma once

#include <string>
#include <vector>

#include "platform/store/Sqlite.h"

// Reads whatever settings a database file still yields, without writing to it: the file of a store
// that cannot save, or a damaged file before a fresh one takes its place.
class SettingsFileReader {
public:
    struct Row {
        std::string key;
        std::string kind;
        Sqlite::Value value;  // as stored, of whatever type
    };
    struct Contents {
        bool readable = false;  // the file is a database whose settings table could be read
        std::vector<Row> rows;
        std::string stoppedBy;   // why reading stopped before the end; empty when every row was read
        bool logUnread = false;  // the write-ahead log beside the file, with any newer changes, was left out
    };

    // firstKey is looked up by itself before the rest are read in one pass, so that damage further
    // on in the file cannot cost it.
    static Contents Read(const std::string& path, const std::string& firstKey);
    // The file opened for reading only, as Read opens it, leaving no companion files behind where
    // it can; null, with why in contents, when it cannot be read at all.
    static Sqlite::Database OpenForReading(const std::string& path, Contents& contents);
};
