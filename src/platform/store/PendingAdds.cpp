/*
 * Keeps each amount waiting for the store's file in a small file of its own, named after the
 * store's path, a mark and the entry's id. Make builds an entry in memory, Record puts it on disk
 * and sets its recorded flag, Load turns the records found beside the store back into entries, and
 * Forget unlinks one. A record is written under a temporary name and renamed once complete, so
 * Load passes over unfinished ones.
 */
#include "platform/store/PendingAdds.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordMark = ".unbanked-";
constexpr const char* kUnfinished = ".tmp";
constexpr const char* kUnreadable = ".unreadable";

std::string RecordPath(const std::string& storePath, const std::string& id) {
    return storePath + kRecordMark + id;
}

// Keys may hold any bytes; the record keeps them as hex on one line.
std::string Hex(const std::string& bytes) {
    std::string hex;
    char pair[3];
    for (const unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    return hex;
}

// Refuses an odd length or a pair that is not two hex digits; "6b6579" gives "key". After a
// refusal bytes may hold the part decoded so far.
bool FromHex(const std::string& hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars stops at the first character it cannot use, as at the g of "6g", so the end
        // is checked as well as the error.
        if (ec != std::errc() || end != hex.data() + i + 2) return false;
        bytes += static_cast<char>(value);
    }
    return true;
}

std::string SystemError() {
    return std::strerror(errno);
}

// write may take only part of the text or be interrupted by a signal, so the loop goes on from the
// byte reached.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// "add <amount> <hex key>\n", the only line of a record.
bool Parse(const std::string& text, PendingAdds::Entry& entry) {
    constexpr std::string_view kVerb = "add ";
    if (!text.starts_with(kVerb) || !text.ends_with('\n')) return false;
    const size_t space = text.find(' ', kVerb.size());
    if (space == std::string::npos) return false;
    const char* first = text.data() + kVerb.size();
    const char* last = text.data() + space;
    const auto [end, ec] = std::from_chars(first, last, entry.amount);
    if (ec != std::errc() || end != last) return false;
    // For "add 5 6b6579\n" the size is 13 and space is 5, so the 6 characters from index 6 are the
    // key without its newline. The newline check above keeps this length from going below zero.
    return FromHex(text.substr(space + 1, text.size() - space - 2), entry.key);
}

bool ReadSmallFile(const fs::path& path, std::string& text) {
    // O_NONBLOCK keeps the open from hanging should the path name a pipe with no writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[8192];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    close(fd);
    // A full buffer may mean that more follows, so 8191 bytes is the most accepted; a longer file
    // is refused, not cut short.
    if (got < 0 || static_cast<size_t>(got) == sizeof buffer) return false;
    text.assign(buffer, static_cast<size_t>(got));
    return true;
}

}  // namespace

PendingAdds::Entry PendingAdds::Make(const std::string& key, int amount) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    char id[64];
    // The counter separates entries made by one process within the same second; the process id and
    // the random number separate those of different processes.
    std::snprintf(id, sizeof id, "%lld-%d-%u-%08x", static_cast<long long>(std::time(nullptr)),
                  static_cast<int>(getpid()), counter.fetch_add(1), static_cast<unsigned>(random()));
    return {id, key, amount, false};
}

bool PendingAdds::Record(const std::string& storePath, Entry& entry, std::string& reason) {
    reason.clear();
    const std::string path = RecordPath(storePath, entry.id);
    const std::string unfinished = path + kUnfinished;
    // O_EXCL refuses a name that already exists, so another record's unfinished file is neither
    // overwritten nor, since this path returns early, unlinked.
    const int fd = open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "'" + unfinished + "' cannot be made: " + SystemError();
        return false;
    }
    // The text is synced before the rename, so the final name cannot reach the disk ahead of its
    // contents.
    const bool written =
        WriteAll(fd, "add " + std::to_string(entry.amount) + " " + Hex(entry.key) + "\n") && fsync(fd) == 0;
    // The reason is taken before close, which may change errno.
    if (!written) reason = "'" + unfinished + "' cannot be written: " + SystemError();
    close(fd);
    if (written && std::rename(unfinished.c_str(), path.c_str()) != 0) {
        reason = "'" + path + "' cannot be made: " + SystemError();
    }
    if (!reason.empty()) {
        unlink(unfinished.c_str());
        return false;
    }
    // The new name lasts only once the directory itself reaches the disk.
    const int directory = open(fs::path(storePath).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
    entry.recorded = true;
    return true;
}

void PendingAdds::Forget(const std::string& storePath, const Entry& entry) {
    // An entry that was never recorded has no file to remove.
    if (entry.recorded) unlink(RecordPath(storePath, entry.id).c_str());
}

std::vector<PendingAdds::Entry> PendingAdds::Load(const std::string& storePath,
                                                  std::vector<std::string>& problems) {
    std::vector<Entry> entries;
    const fs::path file(storePath);
    const std::string prefix = file.filename().string() + kRecordMark;
    std::error_code ec;
    for (const fs::directory_entry& found : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = found.path().filename().string();
        // Records set aside earlier are skipped, otherwise every start would rename and report
        // them again.
        if (!name.starts_with(prefix) || name.ends_with(kUnfinished) || name.ends_with(kUnreadable)) continue;
        Entry entry;
        // For a store named "settings.db", the file "settings.db.unbanked-17-4-0-0000000a" gives
        // the id "17-4-0-0000000a", from which RecordPath builds the same name again.
        entry.id = name.substr(prefix.size());
        entry.recorded = true;
        std::string text;
        std::error_code kindError;
        if (found.is_regular_file(kindError) && ReadSmallFile(found.path(), text) && Parse(text, entry)) {
            entries.push_back(entry);
            continue;
        }
        const std::string aside = found.path().string() + kUnreadable;
        std::error_code moveError;
        fs::rename(found.path(), aside, moveError);
        problems.push_back("The record of an amount not yet saved, '" + found.path().string() +
                           "', cannot be read" +
                           (moveError ? "; it is left as it is" : "; it is kept as '" + aside + "'") + ".");
    }
    return entries;
}
