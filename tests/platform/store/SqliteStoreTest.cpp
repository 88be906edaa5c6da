/*
 * Puts the SQLite store through what can happen to its file: kills, damage, foreign databases,
 * missing rights, a full disk and several processes at once. The usual path is to prepare a
 * directory, open a store on it, compare its state, values, notices and log, and then open a
 * second store to see what reached the file. Whatever ends a process, drops its rights or shrinks
 * its limits runs in a forked child, which leaves its result in the file or sends it back as one
 * string with fields split by '|'. A store must be closed before a test reads or rewrites the
 * bytes of its file, because new values may still be in the write-ahead log.
 */
#include "platform/store/SqliteStore.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedFileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

// What these tests bank, as the game's launcher names it to the store.
constexpr const char* kBankedKey = "gold";

// Reads in binary mode, so that copies can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so nothing of a longer earlier file is left behind the new bytes. The file also
// gets a fresh modification time, which matters to tests that need it to look old.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Finds copies by the prefix of their names, because the rest is chosen by the store. A directory
// is listed in no fixed order, so callers go by the count or the content and not by position.
std::vector<fs::path> DamagedCopies(const fs::path& directory) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.damaged-")) copies.push_back(entry.path());
    }
    return copies;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's directories.
        std::string name = std::string("fogstep-kvs-") + std::to_string(getpid()) + "-" + info->name();
        for (char& c : name) {
            // A parameterised test has a slash in its name, which would otherwise turn into a
            // nested directory.
            if (c == '/') c = '_';
        }
        root_ = fs::temp_directory_path() / name;
        // Clears what an earlier run left if it died before TearDown and had the same process id.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    DebugLog log_;
};

TEST_F(SqliteStoreTest, ValueWrittenJustBeforeTheProcessIsKilledIsKept) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DebugLog childLog;
        SqliteStore store(kBankedKey);
        store.Open(root_.string(), childLog);
        store.SetInt("gold", 321);
        // SIGKILL cannot be caught, so no destructor runs and the store is never closed. Only what
        // SetInt had already handed to the system can be found afterwards.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the child died by a signal. Had it ended in the ordinary way, the test would
    // prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteStore store(kBankedKey);
    ASSERT_TRUE(store.Open(root_.string(), log_));
    EXPECT_EQ(store.GetInt("gold", 0), 321);
}

// Longer than the header of an SQLite file but without its opening text, so SQLite reports that
// this is no database.
std::string GarbageBytes() {
    return "this is certainly not a database\n" + std::string(3000, 'x');
}

// Runs statements on a database file through a connection of its own, as another program would.
void ExecuteOn(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Creates the file when it is not there yet, which is how the tests build databases from
    // nothing. It does not create missing directories.
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A database file built by the statements given, as it lies on disk.
std::string DatabaseBytes(const fs::path& scratch, const std::string& sql) {
    // The connection is closed by the time the bytes are read, so they are the complete database.
    // The scratch file stays on disk, and one test uses it in place.
    ExecuteOn(scratch, sql);
    return ReadBytes(scratch);
}

// Written long enough ago that no other program can still be setting it up.
void MakeOld(const fs::path& file) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// SQLite's default page size. The loop in CorruptedStore steps by it, so it has to match the files
// that the store creates.
constexpr size_t kPageSize = 4096;
constexpr char kTableLeafPage = 0x0d;

// One of our own files, gold first, with the last page of table rows overwritten: the gold and the
// rows before that page can still be read.
std::string CorruptedStore(const fs::path& scratchDirectory) {
    {
        DebugLog log;
        SqliteStore store(kBankedKey);
        store.Open(scratchDirectory.string(), log);
        // Written before the long keys, so the gold lands on an early page and survives the damage
        // to the last one.
        store.SetInt("gold", 52);
        for (int i = 0; i < 300; ++i) store.SetInt("a rather long key to fill pages " + std::to_string(i), i);
    }
    std::string bytes = ReadBytes(scratchDirectory / "settings.db");
    size_t lastLeaf = 0;
    for (size_t page = kPageSize; page < bytes.size(); page += kPageSize) {
        // Index leaves begin with another type byte, so a match here is a page of table rows.
        if (bytes[page] == kTableLeafPage) lastLeaf = page;
    }
    EXPECT_GT(lastLeaf, 0u);
    // Overwrites exactly one page with a byte that is no page type; the length of the file does
    // not change.
    bytes.replace(lastLeaf, kPageSize, std::string(kPageSize, '\xff'));
    return bytes;
}

// One of our own files as it lies after its last connection closed: the log is folded in.
fs::path BankedStore(const fs::path& scratchDirectory) {
    DebugLog log;
    SqliteStore store(kBankedKey);
    store.Open(scratchDirectory.string(), log);
    store.SetInt("gold", 1000);
    store.SetFloat("MyExposedParam", -12.5f);
    // The store closes on return, before the caller opens the path, so the file can be read alone,
    // without its log.
    return scratchDirectory / "settings.db";
}

std::string HalfOf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideAndWhatCanBeReadIsCarriedOver) {
    struct Case {
        const char* name;
        std::string bytes;
        int carriedGold;  // -1: nothing to carry
    };
    // The bytes are built under names in root_ that no case uses for its own directory. The cut at
    // 12,000 bytes keeps two whole pages of 4,096 and 3,808 bytes of the third, so a page is
    // broken in the middle and the gold must still be found.
    const Case cases[] = {
        {"garbage bytes", GarbageBytes(), -1},
        {"a settings table without a kind column",
         DatabaseBytes(root_ / "no-kind.db",
                       "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                       "INSERT INTO settings VALUES ('gold', 52), ('MyExposedParam', -12.5);"),
         52},
        {"a settings table without a unique key",
         DatabaseBytes(root_ / "no-key.db",
                       "CREATE TABLE settings (key TEXT, kind TEXT, value);"
                       "INSERT INTO settings VALUES ('gold', 'int', 52), ('QualitySetting', 'int', 2);"),
         52},
        {"a corrupted page", CorruptedStore(root_ / "scratch"), 52},
        {"cut to 12000 bytes", ReadBytes(BankedStore(root_ / "cut")).substr(0, 12000), 1000},
        {"cut to half its size", HalfOf(ReadBytes(BankedStore(root_ / "halved"))), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path directory = root_ / c.name;
        fs::create_directories(directory);
        const fs::path file = directory / "settings.db";
        WriteBytes(file, c.bytes);
        // A readable database without a usable settings table is left alone while it is new, so
        // the file has to look an hour old before the store will move it.
        MakeOld(file);
        DebugLog log;
        {
            SqliteStore store(kBankedKey);
            ASSERT_TRUE(store.Open(directory.string(), log)) << store.Problem();
            EXPECT_EQ(store.state(), KeyValueStore::State::Saving);
            // -1 is also the default passed here, so the garbage case passes only when no gold
            // exists at all.
            EXPECT_EQ(store.GetInt("gold", -1), c.carriedGold);
            // Shows that the fresh file takes writes. The value replaces any carried -12.5, and
            // the reopened store must read 9.
            store.SetInt("MyExposedParam", 9);
        }

        const std::vector<fs::path> copies = DamagedCopies(directory);
        ASSERT_EQ(copies.size(), 1u);
        // Compared inside EXPECT_TRUE, so that a failure does not print thousands of raw bytes.
        EXPECT_TRUE(ReadBytes(copies[0]) == c.bytes) << "the copy holds what the file held";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(copies[0].string()), std::string::npos) << log.Lines()[0];

        if (c.carriedGold >= 0) {
            EXPECT_NE(log.Lines()[0].find("with the banked gold"), std::string::npos) << log.Lines()[0];
        }

        SqliteStore reopened(kBankedKey);
        ASSERT_TRUE(reopened.Open(directory.string(), log));
        EXPECT_EQ(reopened.GetInt("gold", -1), c.carriedGold);
        EXPECT_EQ(reopened.GetInt("MyExposedParam", 0), 9);
        // The log was handed to both stores, so a count that is still 1 means the second opening
        // found nothing to repair.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(SqliteStoreTest, ValuesOfATableWithoutKindsKeepTheKindTheyHold) {
    // Without a kind column the kind has to come from the stored value itself: 52 is an integer,
    // -12.5 a decimal number, and 'text' is neither.
    ExecuteOn(root_ / "settings.db",
              "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
              "INSERT INTO settings VALUES ('gold', 52), ('MyExposedParam', -12.5), ('note', 'text');");
    MakeOld(root_ / "settings.db");
    SqliteStore store(kBankedKey);
    ASSERT_TRUE(store.Open(root_.string(), log_));
    EXPECT_EQ(store.GetInt("gold", 0), 52);
    EXPECT_EQ(store.GetFloat("gold", 0.0f), 52.0f);
    EXPECT_EQ(store.GetFloat("MyExposedParam", 0.0f), -12.5f);
    EXPECT_FALSE(store.HasKey("note")) << "text has no kind: set aside";
    // The first notice counts all three rows as carried, the note included. The note is set aside
    // after that and gets a notice of its own.
    ASSERT_EQ(store.Notices().size(), 2u);
    EXPECT_NE(store.Notices()[0].find("carried 3 readable settings"), std::string::npos)
        << store.Notices()[0];
    EXPECT_NE(store.Notices()[1].find("'note'"), std::string::npos) << store.Notices()[1];
}

TEST_F(SqliteStoreTest, AnotherProgramsDatabaseIsKeptAsideWholeAndNothingOfItIsTaken) {
    struct Case {
        const char* name;
        std::string sql;
    };
    // The second case holds gold under other column names. The third has just the columns the
    // store uses, and only its application_id marks it as foreign. In none of them may the gold be
    // taken over.
    const Case cases[] = {
        {"no settings table",
         "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);"},
        {"a settings table of other columns",
         "CREATE TABLE settings (name TEXT, setting TEXT); INSERT INTO settings VALUES ('gold', '7');"},
        {"marked as another program's",
         "PRAGMA application_id = 1234; CREATE TABLE settings (key TEXT PRIMARY KEY, kind TEXT, value);"
         "INSERT INTO settings VALUES ('gold', 'int', 99);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path directory = root_ / c.name;
        fs::create_directories(directory);
        const fs::path file = directory / "settings.db";
        // The database is built where the store will look for it, and its bytes are kept to
        // compare with the copy.
        const std::string bytes = DatabaseBytes(file, c.sql);
        MakeOld(file);
        DebugLog log;
        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(directory.string(), log)) << store.Problem();
        EXPECT_FALSE(store.HasKey("gold"));

        // A foreign file is renamed with another word than a damaged one, so the two kinds can be
        // told apart in the folder.
        EXPECT_TRUE(DamagedCopies(directory).empty());
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(directory)) {
            if (entry.path().filename().string().starts_with("settings.db.foreign-"))
                kept.push_back(entry.path());
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(ReadBytes(kept[0]) == bytes) << "kept whole";
        ASSERT_EQ(log.Lines().size(), 1u);
        // A find result of 0 means that the line starts with this text. The reason in the brackets
        // differs from case to case, so only the parts around it are compared.
        EXPECT_EQ(log.Lines()[0].find("'" + file.string() + "' is not this game's settings file ("), 0u)
            << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find("; kept as '" + kept[0].string() + "' and started a fresh one."),
                  std::string::npos)
            << log.Lines()[0];
    }
}

TEST_F(SqliteStoreTest, CorruptedPageCostsOnlyTheRowsOnIt) {
    // The file is not made old here. Its damage is repaired all the same, so the waiting time
    // applies to an intact database without our table and not to this one.
    WriteBytes(root_ / "settings.db", CorruptedStore(root_ / "scratch"));
    SqliteStore store(kBankedKey);
    ASSERT_TRUE(store.Open(root_.string(), log_));
    int carried = 0;
    for (int i = 0; i < 300; ++i)
        carried += store.HasKey("a rather long key to fill pages " + std::to_string(i));
    // Key 0 was written right after the gold, so it lies on an early page; the default of -1 keeps
    // a lost row apart from its stored 0.
    EXPECT_EQ(store.GetInt("a rather long key to fill pages 0", -1), 0);
    // The bounds are loose because the number of rows on a page depends on the layout. What
    // matters is that many rows came over and at least one was lost.
    EXPECT_GT(carried, 100);
    EXPECT_LT(carried, 300);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].find("the rest could not be read"), std::string::npos) << log_.Lines()[0];
}

TEST_F(SqliteStoreTest, SettingsTableWithMoreColumnsIsKeptAsItIs) {
    const fs::path file = root_ / "settings.db";
    // The column changed is NOT NULL but has a default, so writes that do not know it still
    // succeed. That is why this table can be used in place instead of being replaced.
    ExecuteOn(file,
              "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value,"
              " note TEXT, changed INTEGER NOT NULL DEFAULT 0);"
              "INSERT INTO settings VALUES ('gold', 'int', 40, 'from a later version', 7);");
    MakeOld(file);
    {
        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(root_.string(), log_));
        EXPECT_EQ(store.GetInt("gold", 0), 40);
        // 40 + 12 = 52, added to a row that carries the additional columns.
        EXPECT_EQ(store.AddInt("gold", 12), 52);
        store.SetFloat("MyExposedParam", -3.5f);
    }
    SqliteStore reopened(kBankedKey);
    ASSERT_TRUE(reopened.Open(root_.string(), log_));
    EXPECT_EQ(reopened.GetInt("gold", 0), 52);
    EXPECT_EQ(reopened.GetFloat("MyExposedParam", 0.0f), -3.5f);
    EXPECT_TRUE(DamagedCopies(root_).empty());
    EXPECT_TRUE(log_.Lines().empty());
}

// Another program's database written a moment ago may still be on its way: it is not ours to move.
TEST_F(SqliteStoreTest, NewDatabaseWithoutOurTableIsLeftAlone) {
    const fs::path file = root_ / "settings.db";
    // The file keeps its current modification time, and this is what makes the store hold back.
    const std::string bytes = DatabaseBytes(file, "CREATE TABLE scores (name TEXT, points INTEGER);");
    SqliteStore store(kBankedKey);
    EXPECT_FALSE(store.Open(root_.string(), log_));
    // The store does not start a fresh file beside it either: it goes on in memory and gives the
    // reason in Problem().
    EXPECT_EQ(store.state(), KeyValueStore::State::Memory);
    EXPECT_TRUE(ReadBytes(file) == bytes) << "the file is left as it was";
    EXPECT_TRUE(DamagedCopies(root_).empty());
    EXPECT_NE(store.Problem().find("created moments ago"), std::string::npos) << store.Problem();
}

TEST_F(SqliteStoreTest, TextWhereANumberBelongsIsSetAsideAndReported) {
    const fs::path file = root_ / "settings.db";
    {
        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(root_.string(), log_));
        store.SetInt("QualitySetting", 2);
    }
    // The kind says int but the value is text. The row is put in behind the store's back, while no
    // store is open.
    ExecuteOn(file, "INSERT INTO settings VALUES ('gold', 'int', 'forty')");
    {
        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(root_.string(), log_));
        ASSERT_EQ(store.Notices().size(), 1u);
        const std::string& line = store.Notices()[0];
        for (const char* part : {"'gold'", "'forty'", "unreadable_settings", file.c_str()}) {
            EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
        }
        EXPECT_EQ(log_.Lines(), store.Notices());
        EXPECT_EQ(store.GetInt("gold", 0), 0);
        // The unreadable row counts as absent, so the add starts from 0 and gives 5, not an empty
        // result.
        EXPECT_EQ(store.AddInt("gold", 5), 5);
        EXPECT_EQ(store.GetInt("QualitySetting", 0), 2);
    }
    SqliteStore reopened(kBankedKey);
    // The first opening moved the row to unreadable_settings, so this one finds only readable rows
    // and has nothing to tell.
    ASSERT_TRUE(reopened.Open(root_.string(), log_));
    EXPECT_TRUE(reopened.Notices().empty()) << "told once";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* kept = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM unreadable_settings", -1, &kept, nullptr);
    ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 0)), "gold");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 1)), "forty");
    // Exactly one row was kept: the first step gave it and the second finds the end.
    EXPECT_EQ(sqlite3_step(kept), SQLITE_DONE);
    sqlite3_finalize(kept);
    sqlite3_close(db);
}

TEST_F(SqliteStoreTest, EachUnreadableRowIsToldInPlainWordsFitForATerminal) {
    const fs::path file = root_ / "settings.db";
    {
        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(root_.string(), log_));
        store.SetInt("QualitySetting", 2);
    }
    // One row for each kind of trouble: text for a number, binary data, an unknown kind, control
    // characters in both key and value, and binary data too long to print whole.
    ExecuteOn(file,
              "INSERT INTO settings VALUES ('gold', 'int', 'forty');"
              "INSERT INTO settings VALUES ('MyExposedParam', 'float', X'00FF1B');"
              "INSERT INTO settings VALUES ('level', 'bool', 37);"
              "INSERT INTO settings VALUES ('name' || char(7), 'float', 'a' || char(27) || '[2Jb');"
              "INSERT INTO settings VALUES ('seed', 'int', zeroblob(20));");
    SqliteStore store(kBankedKey);
    ASSERT_TRUE(store.Open(root_.string(), log_));
    const std::string in = " in '" + file.string() + "' ";
    // Control characters come out as hex, so char(27) reads \x1b and cannot act on a terminal. Of
    // the 20 zero bytes only the first 16 are shown, as 32 digits followed by dots.
    const std::string expected[] = {
        "Setting 'gold'" + in + "holds text 'forty' where a whole number belongs;",
        "Setting 'MyExposedParam'" + in +
            "holds 3 bytes of binary data (hex 00ff1b) where a decimal number belongs;",
        "Setting 'level'" + in +
            "is of kind 'bool', which this game does not read (only 'int' and 'float'), "
            "and holds an integer (37);",
        "Setting 'name\\x07'" + in + "holds text 'a\\x1b[2Jb' where a decimal number belongs;",
        "Setting 'seed'" + in + "holds 20 bytes of binary data (hex " + std::string(32, '0') +
            "...) where a whole number belongs;",
    };
    // Fatal on purpose, because the loop below indexes the notices by the length of the expected
    // list.
    ASSERT_EQ(store.Notices().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(store.Notices()[i].starts_with(expected[i])) << store.Notices()[i];
    }
}

// Lists the files in which the store keeps amounts it could not bank. A record renamed as
// unreadable keeps this prefix and is listed too.
std::vector<fs::path> KeptRecords(const fs::path& directory) {
    std::vector<fs::path> records;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().starts_with("settings.db.unbanked-"))
            records.push_back(entry.path());
    }
    return records;
}

// Runs body in a child process after prepare (which may drop privileges or shrink limits) and
// returns what body returned: the child's own assertions could not reach the test.
std::string InChild(const std::function<bool()>& prepare, const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // prepare runs inside the child, so lost rights and lowered limits end with that process
        // and the test itself keeps its own.
        const std::string result = prepare() ? body() : "cannot prepare";
        const ssize_t written = write(pipeEnds[1], result.data(), result.size());
        // _exit skips the exit handlers and the destructors of objects copied from the parent, so
        // the child cannot run the test program's clean-up a second time.
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    // The parent has to give up its copy of the write end, or the read loop would wait for an end
    // of data that never comes.
    close(pipeEnds[1]);
    std::string result;
    char buffer[256];
    // Reads until the child closes its end, in pieces of up to 256 bytes. The child writes only
    // after body has returned, so a crash inside body shows up as an empty string.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    // Collects the child so that no zombie is left. Its exit status is not looked at; callers
    // judge by the string.
    waitpid(child, &status, 0);
    return result;
}

// Root writes wherever it likes, so a root test gives up root for the child.
bool AsUnprivilegedUser() {
    constexpr uid_t kNobody = 65534;
    if (getuid() != 0) return true;
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

bool WithNoRoomOnDisk() {
    // By default this signal ends a process that writes beyond its limit. Ignored, it lets the
    // write fail with an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    // A limit of 0 refuses any write to a regular file. It does not apply to pipes, so InChild can
    // still send its result back.
    const rlimit noRoom{0, 0};
    return setrlimit(RLIMIT_FSIZE, &noRoom) == 0;
}

// The disk fills after the store opened: the amount is kept, counted by reads and recorded beside
// the file, the store says so, and a retry once there is room adds it and clears it all.
TEST_F(SqliteStoreTest, AddThatTheFileCannotTakeIsKeptAndAddedAtTheNextChance) {
    // Runs in a child because a file size limit holds for the whole process. With nothing to
    // prepare, prepare just returns true.
    const std::string seen =
        InChild([] { return true; },
                [&] {
                    DebugLog log;
                    SqliteStore store(kBankedKey);
                    store.Open(root_.string(), log);
                    store.SetInt("gold", 40);
                    std::string seen;
                    {
                        const ScopedFileSizeLimit full(ScopedFileSizeLimit::kAlmostFull);
                        // 40 + 37 = 77, and the next add gives 80, although the file still holds
                        // 40. An add that failed outright would show as -1.
                        seen += std::to_string(store.AddInt("gold", 37).value_or(-1)) + "|";
                        seen += std::to_string(store.AddInt("gold", 3).value_or(-1)) + "|";
                        seen += std::string(KeyValueStore::StateName(store.state())) + "|";
                        seen += store.Problem() + "|" + std::to_string(KeptRecords(root_).size()) + "|";
                    }
                    // The limit was lifted with the end of the block above, so this retry has room
                    // to write.
                    seen += store.RetryPending() ? "retried|" : "not retried|";
                    seen += std::string(KeyValueStore::StateName(store.state())) + "|";
                    return seen + store.Problem() + "|" + std::to_string(KeptRecords(root_).size());
                });
    // The nested finds locate the third '|', so the comparison covers the first three fields: both
    // totals and the state.
    EXPECT_EQ(seen.substr(0, seen.find('|', seen.find('|', seen.find('|') + 1) + 1)), "77|80|retrying")
        << seen;
    EXPECT_NE(seen.find("|40 gold is not banked yet (disk I/O error"), std::string::npos) << seen;
    // Read from the left: two records, one for each refused add, then a retry that worked, the
    // state saving, an empty problem and no records left.
    EXPECT_NE(seen.find("); it is kept and banked at the next chance|2|retried|saving||0"), std::string::npos)
        << seen;
    SqliteStore reopened(kBankedKey);
    ASSERT_TRUE(reopened.Open(root_.string(), log_));
    EXPECT_EQ(reopened.GetInt("gold", 0), 80);
    EXPECT_TRUE(log_.Lines().empty());
}

// A failed write of a setting, or of an add of nothing, keeps nothing but is not hidden either.
TEST_F(SqliteStoreTest, FailedWriteSaysSoUntilAWriteSucceeds) {
    const std::string seen = InChild(
        [] { return true; },
        [&] {
            DebugLog log;
            SqliteStore store(kBankedKey);
            store.Open(root_.string(), log);
            std::string seen;
            {
                const ScopedFileSizeLimit full(ScopedFileSizeLimit::kAlmostFull);
                store.SetFloat("MyExposedParam", -3.0f);
                // Adding 0 leaves nothing to bank later, so no record file may appear even though
                // the write fails.
                store.AddInt("gold", 0);
                seen += std::string(KeyValueStore::StateName(store.state())) + "|" + store.Problem() + "|";
                seen += std::to_string(KeptRecords(root_).size()) + "|";
            }
            store.SetFloat("MyExposedParam", -3.0f);
            return seen + KeyValueStore::StateName(store.state()) + "|" + store.Problem();
        });
    EXPECT_EQ(seen.find("retrying|the settings file cannot be written (disk I/O error"), 0u) << seen;
    // Ends with an empty problem after saving: the one successful write cleared the message of the
    // failed ones.
    EXPECT_TRUE(seen.ends_with(")|0|saving|")) << seen;
}

// Values set together go in whole or not at all: a disk that fills part-way leaves every one of
// them as it was, in the run and in the file, and says so.
TEST_F(SqliteStoreTest, ValuesSetTogetherOnAFullDiskAllKeepTheirOldValues) {
    const std::string seen = InChild(
        [] { return true; },
        [&] {
            DebugLog log;
            SqliteStore store(kBankedKey);
            store.Open(root_.string(), log);
            // Gives two of the three keys an old value while there is room. The third, new, has
            // none, so the refused write must leave it absent.
            store.SetIntsTogether({{"spent", 5}, {"owned", 0}});
            std::string seen;
            {
                const ScopedFileSizeLimit full(ScopedFileSizeLimit::kAlmostFull);
                seen +=
                    store.SetIntsTogether({{"spent", 45}, {"owned", 1}, {"new", 7}}) ? "taken|" : "refused|";
            }
            // The flag from HasKey prints as 0 or 1, so untouched values read 5,0,0. A write that
            // went in part-way would show 45, a 1 for owned, or a final 1.
            seen += std::to_string(store.GetInt("spent", -1)) + "," +
                    std::to_string(store.GetInt("owned", -1)) + "," + std::to_string(store.HasKey("new")) +
                    "|" + KeyValueStore::StateName(store.state()) + "|";
            return seen + (log.Lines().empty() ? std::string() : log.Lines().back());
        });
    EXPECT_EQ(seen.find("refused|5,0,0|retrying|Could not save settings 'spent', 'owned', 'new' together"),
              0u)
        << seen;
    EXPECT_TRUE(seen.ends_with("; none of them changed")) << seen;
    SqliteStore reopened(kBankedKey);
    ASSERT_TRUE(reopened.Open(root_.string(), log_));
    EXPECT_EQ(reopened.GetInt("spent", -1), 5);
    EXPECT_EQ(reopened.GetInt("owned", -1), 0);
    EXPECT_FALSE(reopened.HasKey("new"));
}

// Killed between the failed bank and its retry, the next start banks the kept gold; a record found
// again after its gold went in (a kill between the two) adds nothing twice; a record that cannot
// be read is kept aside and named.
TEST_F(SqliteStoreTest, GoldKeptBeforeAKillIsBankedOnceAtTheNextStart) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DebugLog childLog;
        SqliteStore store(kBankedKey);
        store.Open(root_.string(), childLog);
        store.SetInt("gold", 40);
        // Still in force when the process is killed, so nothing can bank the 37 before the next
        // start.
        const ScopedFileSizeLimit full(ScopedFileSizeLimit::kAlmostFull);
        store.AddInt("gold", 37);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::vector<fs::path> records = KeptRecords(root_);
    ASSERT_EQ(records.size(), 1u);
    // Kept in memory, because the next opening banks the amount and removes the file.
    const std::string record = ReadBytes(records[0]);
    {
        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(root_.string(), log_));
        EXPECT_EQ(store.state(), KeyValueStore::State::Saving);
        // 40 from the file and 37 from the record.
        EXPECT_EQ(store.GetInt("gold", 0), 77);
        EXPECT_EQ(store.PendingTotal("gold"), 0);
        EXPECT_TRUE(KeptRecords(root_).empty());
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_EQ(log_.Lines()[0].find("Banked 37 gold kept from an earlier run"), 0u) << log_.Lines()[0];
    }
    // Puts the same record back, as if the kill had come after its gold was added but before it
    // was deleted. The total has to stay at 77 and not become 114.
    WriteBytes(records[0], record);
    WriteBytes(root_ / "settings.db.unbanked-damaged", "add lots\n");
    SqliteStore store(kBankedKey);
    ASSERT_TRUE(store.Open(root_.string(), log_));
    EXPECT_EQ(store.GetInt("gold", 0), 77);
    // Of the two files only the damaged one is left, under a name that ends in .unreadable. The
    // record that was already banked is removed without a notice.
    EXPECT_TRUE(KeptRecords(root_).size() == 1 && KeptRecords(root_)[0].string().ends_with(".unreadable"));
    ASSERT_EQ(store.Notices().size(), 1u);
    EXPECT_NE(store.Notices()[0].find("'" + (root_ / "settings.db.unbanked-damaged").string() +
                                      "', cannot be read"),
              std::string::npos)
        << store.Notices()[0];
}

TEST_F(SqliteStoreTest, UnwritableFileStillShowsItsGold) {
    struct Case {
        const char* name;
        fs::perms directoryPermissions;
        fs::perms filePermissions;
        std::function<bool()> prepare;
        const char* problem;
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // A directory needs the execute right for its files to be reached, so this one can be read and
    // entered but takes no new files.
    const fs::perms listable =
        readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const Case cases[] = {
        {"read-only file", fs::perms::all, readOnly, AsUnprivilegedUser, "the settings file is read-only"},
        {"read-only directory", listable, readOnly, AsUnprivilegedUser, "the data directory is not writable"},
        {"full disk", fs::perms::all, fs::perms::owner_read | fs::perms::owner_write, WithNoRoomOnDisk,
         "disk I/O error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path directory = root_ / c.name;
        {
            // Open creates the case's directory. The block closes the store before the bytes are
            // read and the rights are taken away.
            SqliteStore store(kBankedKey);
            ASSERT_TRUE(store.Open(directory.string(), log_));
            store.SetInt("gold", 40);
        }
        const fs::path file = directory / "settings.db";
        const std::string bytes = ReadBytes(file);
        fs::permissions(file, c.filePermissions);
        fs::permissions(directory, c.directoryPermissions);

        const std::string seen = InChild(c.prepare, [&] {
            DebugLog log;
            SqliteStore store(kBankedKey);
            const bool opened = store.Open(directory.string(), log);
            const std::string before = std::to_string(store.GetInt("gold", 0));
            // The store cannot write, yet the value holds for the session: GetInt returns 1000
            // after this, while the file keeps its 40.
            store.SetInt("gold", 1000);
            return std::string(opened ? "saving" : KeyValueStore::StateName(store.state())) + "|" + before +
                   "|" + std::to_string(store.GetInt("gold", 0)) + "|" +
                   std::to_string(store.Notices().size()) + "|" + store.Path() + "|" + store.Problem();
        });
        // Given back before any check can end the test, because TearDown could not delete files
        // from a directory without write rights.
        fs::permissions(directory, fs::perms::all);
        if (seen == "cannot prepare") GTEST_SKIP() << "cannot drop root privileges in a child process here";

        // The fields are the state, the gold from the file, the gold after the set, the number of
        // notices, the path and the problem. Only this beginning is compared, as more detail may
        // follow the problem.
        const std::string expected = "read-only|40|1000|1|" + file.string() + "|" + c.problem;
        EXPECT_EQ(seen.substr(0, expected.size()), expected);
        EXPECT_TRUE(ReadBytes(file) == bytes) << "nothing was written";
    }
}

TEST_F(SqliteStoreTest, TenInstancesStartingTogetherAllSave) {
    constexpr int kRounds = 5;
    constexpr int kInstances = 10;
    for (int round = 0; round < kRounds; ++round) {
        // The directory does not exist yet, so the ten processes also race to create it and the
        // file in it.
        const fs::path directory = root_ / std::to_string(round);
        int startingGun[2];
        ASSERT_EQ(pipe(startingGun), 0);
        std::vector<pid_t> children;
        for (int instance = 0; instance < kInstances; ++instance) {
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                // Each child must drop its copy of the write end, or it would keep itself and the
                // others waiting.
                close(startingGun[1]);
                char ignored;
                // No byte is ever sent. The read returns only when the last copy of the write end
                // is closed, which releases the children together.
                while (read(startingGun[0], &ignored, 1) > 0) {
                }
                int status = 0;
                {
                    DebugLog log;
                    SqliteStore store(kBankedKey);
                    if (!store.Open(directory.string(), log)) status = 1;
                    store.SetInt("instance " + std::to_string(instance), instance);
                    // Tests whether a total came back at all, not whether it is zero. The exit
                    // status tells which step failed, and a later failure overwrites an earlier
                    // one.
                    if (!store.AddInt("gold", 1)) status = 2;
                    if (!log.Lines().empty()) status = 3;
                }
                // _exit runs no destructors, so the store is closed by the end of the inner block
                // before this.
                _exit(status);
            }
            children.push_back(child);
        }
        close(startingGun[0]);
        close(startingGun[1]);  // every child starts now
        for (const pid_t child : children) {
            int status = -1;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": " << status;
        }

        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(directory.string(), log_));
        // Each of the ten children added 1, so a lower total would mean that two of them read the
        // same old value.
        EXPECT_EQ(store.GetInt("gold", 0), kInstances) << "round " << round;
        for (int instance = 0; instance < kInstances; ++instance) {
            EXPECT_TRUE(store.HasKey("instance " + std::to_string(instance))) << "round " << round;
        }
        EXPECT_TRUE(DamagedCopies(directory).empty());
    }
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SqliteStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    const fs::path file = root_ / "settings.db";
    // The endings differ so that each copy can be recognised by its content.
    const std::string first = GarbageBytes() + "first";
    const std::string second = GarbageBytes() + "second";
    for (const std::string& bytes : {first, second}) {
        WriteBytes(file, bytes);
        SqliteStore store(kBankedKey);
        // The two openings follow each other directly, so the names of the copies have to differ
        // even within a very short time.
        ASSERT_TRUE(store.Open(root_.string(), log_));
    }
    std::vector<std::string> kept;
    for (const fs::path& copy : DamagedCopies(root_)) kept.push_back(ReadBytes(copy));
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), first), 1);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), second), 1);
}

TEST_F(SqliteStoreTest, EmptyFileIsTakenAsAFreshStore) {
    // SQLite accepts a file of no bytes as an empty database, so there is nothing to move aside or
    // to report.
    WriteBytes(root_ / "settings.db", "");
    SqliteStore store(kBankedKey);
    ASSERT_TRUE(store.Open(root_.string(), log_));
    store.SetInt("gold", 3);
    EXPECT_EQ(store.GetInt("gold", 0), 3);
    EXPECT_TRUE(DamagedCopies(root_).empty());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SqliteStoreTest, UnusableLocationKeepsSettingsInMemoryAndSaysWhere) {
    WriteBytes(root_ / "plain-file", "not a directory");
    fs::create_directories(root_ / "db-is-dir" / "settings.db");
    struct Case {
        fs::path directory;
        std::string expectedText;
    };
    // The first directory would lie below a plain file, the second is that file itself, and the
    // third holds a directory where settings.db belongs.
    const Case cases[] = {
        {root_ / "plain-file" / "fogstep", "Not a directory"},
        {root_ / "plain-file", "Not a directory"},
        {root_ / "db-is-dir", "is a directory, expected a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory.string());
        DebugLog log;
        SqliteStore store(kBankedKey);
        EXPECT_FALSE(store.Open(c.directory.string(), log));
        EXPECT_EQ(store.state(), KeyValueStore::State::Memory);
        // The path names the file that was wanted, although nothing is kept there, so a message
        // can point to the place to mend.
        EXPECT_EQ(store.Path(), (c.directory / "settings.db").string());
        EXPECT_EQ(store.DataFolder(), "") << "nothing else is kept where the settings are not";
        EXPECT_NE(store.Problem().find(c.expectedText), std::string::npos) << store.Problem();
        ASSERT_EQ(store.Notices().size(), 1u);
        EXPECT_EQ(log.Lines(), store.Notices());
        EXPECT_NE(log.Lines()[0].find(store.Path()), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.expectedText), std::string::npos) << log.Lines()[0];

        store.SetInt("gold", 12);
        // Adds work on the values in memory too: 12 + 1 = 13.
        EXPECT_EQ(store.AddInt("gold", 1), 13);
    }
    // The directory in the file's place is neither replaced nor renamed.
    EXPECT_TRUE(fs::is_directory(root_ / "db-is-dir" / "settings.db"));
    EXPECT_TRUE(DamagedCopies(root_ / "db-is-dir").empty());
}

TEST_F(SqliteStoreTest, PipeInThePlaceOfTheFileOrItsCompanionsIsRefusedAtOnce) {
    for (const char* name : {"settings.db", "settings.db-journal", "settings.db-wal"}) {
        SCOPED_TRACE(name);
        const fs::path directory = root_ / name;
        fs::create_directories(directory);
        const fs::path pipe = directory / name;
        // Opening a pipe for reading normally waits for a writer, so a store that opened it
        // without looking at its type first could hang here.
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        DebugLog log;
        SqliteStore store(kBankedKey);
        EXPECT_FALSE(store.Open(directory.string(), log));
        EXPECT_EQ(store.state(), KeyValueStore::State::Memory);
        // For the journal and the log too, the problem names the pipe itself and not the settings
        // file beside it.
        EXPECT_EQ(store.Problem(), "'" + pipe.string() + "' is a pipe, expected a regular file");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("Progress is not being saved"), std::string::npos) << log.Lines()[0];
        EXPECT_TRUE(fs::is_fifo(pipe)) << "left where it is";
        store.SetInt("gold", 3);
        EXPECT_EQ(store.GetInt("gold", 0), 3);
    }
}

// A run killed after banking leaves its newest gold in the write-ahead log; without the log's index
// beside it, a reader that may not write cannot read the log.
TEST_F(SqliteStoreTest, ReadOnlyFolderWhoseLogCannotBeReadSaysTheGoldMayBeOlder) {
    {
        // This store closes normally, so its 40 is folded into settings.db. The 1000 written by
        // the child below is left in the log when it is killed.
        SqliteStore store(kBankedKey);
        ASSERT_TRUE(store.Open(root_.string(), log_));
        store.SetInt("gold", 40);
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DebugLog childLog;
        SqliteStore store(kBankedKey);
        store.Open(root_.string(), childLog);
        store.SetInt("gold", 1000);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(root_ / "settings.db-wal"));
    // The index is rebuilt from the log by a connection that may write. The rights removed below
    // leave the reader unable to do that.
    fs::remove(root_ / "settings.db-shm");
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const char* name : {"settings.db", "settings.db-wal"}) fs::permissions(root_ / name, readable);
    fs::permissions(root_, readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);

    const std::string seen = InChild(AsUnprivilegedUser, [&] {
        DebugLog log;
        SqliteStore store(kBankedKey);
        store.Open(root_.string(), log);
        return std::string(KeyValueStore::StateName(store.state())) + "|" +
               std::to_string(store.GetInt("gold", 0)) + "|" + store.Problem() + "|" + log.Lines().at(0);
    });
    // Gives the rights back before the skip or any check, so that TearDown can delete the
    // directory.
    fs::permissions(root_, fs::perms::all);
    if (seen == "cannot prepare") GTEST_SKIP() << "cannot drop root privileges in a child process here";
    const std::string log = (root_ / "settings.db-wal").string();
    // Compares the first two fields: the state and the 40 from the main file, not the 1000 that
    // only the log has.
    EXPECT_EQ(seen.substr(0, seen.find('|', seen.find('|') + 1)), "read-only|40") << seen;
    EXPECT_NE(seen.find("newer values saved in '" + log + "' cannot be read|"), std::string::npos) << seen;
    EXPECT_NE(seen.find("the banked gold among them, may be older than the last ones saved"),
              std::string::npos)
        << seen;
}

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            // A null value means that the variable is to be missing, which is not the same as
            // being empty.
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // old_ is empty only if the variable was not set before, so a variable that was set to
        // nothing is put back as set.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SqliteStoreDefaultDirectoryTest, PrefersAnAbsoluteXdgDataHomeOverHome) {
    struct Case {
        const char* xdgDataHome;
        const char* expected;
    };
    // A slash at the end is not doubled. An empty, relative or missing XDG_DATA_HOME falls back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data/me", "/data/me/fogstep/"},
        {"/data/me/", "/data/me/fogstep/"},
        {"", "/home/tester/.local/share/fogstep/"},
        {"relative/dir", "/home/tester/.local/share/fogstep/"},
        {nullptr, "/home/tester/.local/share/fogstep/"},
    };
    ScopedEnvironment home("HOME", "/home/tester");
    for (const Case& c : cases) {
        // Put back at the end of each pass, so no case sees the value of the one before it.
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(SqliteStore::DefaultDirectory(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

}  // namespace
