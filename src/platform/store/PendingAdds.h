#pragma once

#include <string>
#include <vector>

// Amounts the store could not add to its file (gold banked at a death while the disk was full or
// another program held the file), each kept in a small record beside the file until the file
// takes it, so that a kill or a restart between the failure and the retry loses nothing. A record
// carries an id that the file remembers in the same step as the amount, so a record left behind
// after its amount went in is never added twice.
class PendingAdds {
public:
    struct Entry {
        std::string id;
        std::string key;
        int amount = 0;
        bool recorded = false;  // a record of it lies beside the file
    };

    // A new entry with an id no other entry of any instance has.
    static Entry Make(const std::string& key, int amount);
    // Writes the entry's record beside the settings file, whole or not at all; false, with the
    // reason, when it cannot.
    static bool Record(const std::string& storePath, Entry& entry, std::string& reason);
    // Removes the record of an entry whose amount the file holds.
    static void Forget(const std::string& storePath, const Entry& entry);
    // The entries recorded beside the settings file. A record that cannot be read is renamed
    // aside, never removed, and named in `problems`.
    static std::vector<Entry> Load(const std::string& storePath, std::vector<std::string>& problems);
};
