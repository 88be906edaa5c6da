/*
 * Checks the run history that a store hands out, with typed tests that go once through an SQLite
 * file and once through a fake browser storage, and then with tests for one backend alone. A
 * typical test opens a store, adds runs and lets the store go out of scope, so that a second store
 * on the same storage shows what was really kept. The SQLite tests change the table or the file's
 * bytes between the two openings, over connections of their own. The backend owns the storage and
 * must outlive each store opened on it.
 */
#include "platform/store/RunHistory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/BrowserRunHistory.h"
#include "platform/store/BrowserStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/DebugLog.h"
#include "support/FakeLocalStorage.h"
#include "support/TestApp.h"

namespace fs = std::filesystem;

namespace {

// Distance, gold, seed and daily are what the tests vary; the other fields get fixed values that a
// test can compare after a restart. The id and the records are left alone here, since the tests
// read those from what Add returns.
RunRecord ARun(int distance, int gold = 0, uint64_t seed = 7, bool daily = false) {
    RunRecord run;
    run.when = "2026-12-26T13:30:00Z";
    run.seed = seed;
    run.daily = daily;
    run.distance = distance;
    run.gold = gold;
    run.level = 3;
    run.kills = 4;
    run.seconds = 61.5;
    run.cause = "fog";
    return run;
}

// Keeps the order of Runs(), so comparing the result with a literal list checks the order of the
// runs as well as which ones are there.
std::vector<int> Distances(const RunHistory& history) {
    std::vector<int> distances;
    for (const RunRecord& run : history.Runs()) distances.push_back(run.distance);
    return distances;
}

// Each backend keeps its storage for the whole test, so a second store on it is what a restart of
// the game (or a reload of its page) sees.
class SqliteBackend {
public:
    // The directory lives as long as the backend. Stores are locals of a test body, declared after
    // the backend, so they are closed before the destructor deletes the files under them.
    SqliteBackend() : directory_(TestApp::MakeTempDirectory("fogstep-runs")) {}
    ~SqliteBackend() { fs::remove_all(directory_); }
    std::unique_ptr<KeyValueStore> Open(DebugLog& log) {
        auto store = std::make_unique<SqliteStore>("gold");
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot stand in a function that returns one. After a failure the test goes on with the
        // store as it is.
        EXPECT_TRUE(store->Open(directory_.string(), log));
        return store;
    }
    // The runs lie in the same file as the settings, so the raw SQL helpers below work on this
    // path.
    fs::path File() const { return directory_ / "settings.db"; }
    const fs::path& Directory() const { return directory_; }

private:
    fs::path directory_;
};

// The fake storage is a member, so stores opened one after another find the same items, as a
// reloaded page would.
class BrowserBackend {
public:
    std::unique_ptr<KeyValueStore> Open(DebugLog& log) {
        auto store = std::make_unique<BrowserStore>(storage_, "gold");
        EXPECT_TRUE(store->Open(log));
        return store;
    }
    FakeLocalStorage& Storage() { return storage_; }

private:
    FakeLocalStorage storage_;
};

template <typename Backend>
class RunHistoryTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the storage begins empty every time and
    // ids begin at 1.
    Backend backend_;
    DebugLog log_;
};

using Backends = ::testing::Types<SqliteBackend, BrowserBackend>;
TYPED_TEST_SUITE(RunHistoryTest, Backends);

TYPED_TEST(RunHistoryTest, RunsAndTheirRecordsOutlastARestart) {
    {
        const auto store = this->backend_.Open(this->log_);
        RunHistory& history = store->History();
        // records is a set of bits. The first run beats both empty bests, so distance 40 and gold
        // 5 each set theirs.
        EXPECT_EQ(history.Add(ARun(40, 5)).records, RunRecord::kBestDistance | RunRecord::kBestGold);
        // 30 is short of the best distance 40, but gold 9 beats 5, so only the gold bit is set.
        EXPECT_EQ(history.Add(ARun(30, 9)).records, RunRecord::kBestGold);
        // Neither 30 nor gold 2 beats the overall bests of 40 and 9. It is the first daily run of
        // seed 99, though, and the daily best is kept apart from the overall one.
        EXPECT_EQ(history.Add(ARun(30, 2, 99, true)).records, RunRecord::kDailyBest);
        EXPECT_EQ(history.Add(ARun(10, 1)).records, 0);
        store->SetInt("gold", 17);  // the settings beside them are untouched
    }
    const auto reopened = this->backend_.Open(this->log_);
    const RunHistory& history = reopened->History();
    EXPECT_EQ(Distances(history), (std::vector<int>{40, 30, 30, 10}));
    EXPECT_EQ(history.BestDistance(), 40);
    EXPECT_EQ(history.BestGold(), 9);
    EXPECT_EQ(history.BestDailyDistance(99), 30);
    // Daily bests are looked up by seed: 99 has its run of 30, while 98 was never played and gives
    // 0.
    EXPECT_EQ(history.BestDailyDistance(98), 0);
    // Index 2 is the third run added, the daily one. It is the run whose fields are compared one
    // by one, because its seed, daily flag and records all differ from the defaults of ARun.
    const RunRecord& daily = history.Runs()[2];
    EXPECT_TRUE(daily.daily);
    EXPECT_EQ(daily.seed, 99u);
    EXPECT_EQ(daily.when, "2026-12-26T13:30:00Z");
    EXPECT_EQ(daily.level, 3);
    EXPECT_EQ(daily.kills, 4);
    EXPECT_DOUBLE_EQ(daily.seconds, 61.5);
    EXPECT_EQ(daily.cause, "fog");
    EXPECT_EQ(daily.records, RunRecord::kDailyBest);
    EXPECT_EQ(reopened->GetInt("gold", 0), 17);
    // Four runs took the ids 1 to 4 before the restart, so the next one must get 5 and not start
    // again at 1.
    EXPECT_EQ(reopened->History().Add(ARun(5)).id, 5) << "ids go on where the last run left them";
    EXPECT_TRUE(reopened->Notices().empty());
    EXPECT_TRUE(history.Problem().empty());
}

// The last 1,000 runs and every run that set a record stay, in the storage as in memory.
TYPED_TEST(RunHistoryTest, KeepsTheLastThousandRunsAndEveryRecordRun) {
    constexpr int kRuns = 1010;
    {
        const auto store = this->backend_.Open(this->log_);
        RunHistory& history = store->History();
        history.Add(ARun(500));  // the record, soon far past the bound
        // The distances alternate between 2 and 1 and the gold stays 0, so none of these 1,009
        // runs sets a record. Only the first run, with its 500, is protected from being dropped.
        for (int i = 1; i < kRuns; ++i) history.Add(ARun(1 + i % 2));
        EXPECT_EQ(history.Count(), RunHistory::kKeptRuns + 1);
    }
    const auto reopened = this->backend_.Open(this->log_);
    const RunHistory& history = reopened->History();
    ASSERT_EQ(history.Count(), RunHistory::kKeptRuns + 1);
    EXPECT_EQ(history.Runs().front().distance, 500);
    EXPECT_EQ(history.Runs().front().id, 1);
    // With 1,010 runs and 1,000 kept, the oldest ordinary run left has id 1010 - 1000 + 1 = 11.
    // Ids 2 to 10 are gone, and id 1 stays in front of it as the record.
    EXPECT_EQ(history.Runs()[1].id, kRuns - static_cast<long long>(RunHistory::kKeptRuns) + 1);
    EXPECT_EQ(history.Runs().back().id, kRuns);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses a connection of its own, so the tests call it after their store has gone out of scope. The
// error text has to be read before the connection is closed.
void Execute(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// like is an SQL LIKE pattern: % stands for any run of characters, and _ for any single one. An
// empty result means that no table matched.
std::vector<std::string> Tables(const fs::path& file, const std::string& like) {
    std::vector<std::string> names;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE ?1", -1, &query,
                       nullptr);
    sqlite3_bind_text(query, 1, like.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(query) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    // The statement goes first: sqlite3_close refuses a connection that still has an unfinalized
    // statement and would leave it open.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return names;
}

// Returns -1 when the table does not exist or cannot be read, which keeps that apart from an empty
// table's 0. A table name cannot be bound as a parameter, so it is put into the SQL in double
// quotes.
int Count(const fs::path& file, const std::string& table) {
    int count = -1;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &query, nullptr);
    if (sqlite3_step(query) == SQLITE_ROW) count = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    sqlite3_close(db);
    return count;
}

class SqliteRunHistoryTest : public ::testing::Test {
protected:
    SqliteBackend backend_;
    DebugLog log_;
};

TEST_F(SqliteRunHistoryTest, UnusableTableIsKeptAsideAndItsReadableRunsCarried) {
    struct Case {
        const char* name;
        const char* sql;  // turns the history into one this version cannot use as it stands
        std::vector<int> carried;
        int keptAside;  // rows of the table set aside
    };
    // Each case starts from the stored runs 40 and 30. The first adds a third row with text for
    // its distance, so 2 are carried and 3 kept aside. The second replaces the table by one with a
    // readable 12 and an unreadable row. The third makes rating NOT NULL without a default, so an
    // insert that does not know the column must fail; runs2 only holds the rows while the table is
    // rebuilt.
    const Case cases[] = {
        {"a run whose distance is text",
         "INSERT INTO runs VALUES (3, 'x', 1, 0, 'far', 0, 1, 0, 1.0, 'fog', 0)",
         {40, 30},
         3},
        {"an early layout without records or cause",
         "DROP TABLE runs; CREATE TABLE runs (id INTEGER PRIMARY KEY, played_at TEXT, seed INTEGER, daily "
         "INTEGER,"
         " distance INTEGER, gold INTEGER, level INTEGER, kills INTEGER, seconds REAL);"
         "INSERT INTO runs VALUES (1, 'x', 1, 0, 12, 1, 1, 0, 9.5), (2, 'y', 1, 0, 'bad', 1, 1, 0, 9.5)",
         {12},
         2},
        {"a column this version cannot fill",
         "ALTER TABLE runs ADD COLUMN rating INTEGER NOT NULL DEFAULT 1;"
         "CREATE TABLE runs2 AS SELECT * FROM runs; DROP TABLE runs;"
         "CREATE TABLE runs (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL, seed INTEGER NOT NULL,"
         " daily INTEGER NOT NULL, distance INTEGER NOT NULL, gold INTEGER NOT NULL, level INTEGER NOT NULL,"
         " kills INTEGER NOT NULL, seconds REAL NOT NULL, cause TEXT NOT NULL, records INTEGER NOT NULL,"
         " rating INTEGER NOT NULL);"
         "INSERT INTO runs SELECT * FROM runs2; DROP TABLE runs2",
         {40, 30},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend for each case, not the fixture's, so that no case sees the tables an earlier
        // one left behind.
        SqliteBackend backend;
        {
            const auto store = backend.Open(log_);
            store->History().Add(ARun(40));
            store->History().Add(ARun(30));
        }
        Execute(backend.File(), c.sql);
        DebugLog log;
        {
            const auto store = backend.Open(log);
            EXPECT_EQ(Distances(store->History()), c.carried);
            ASSERT_EQ(store->Notices().size(), 1u);
            EXPECT_NE(store->Notices()[0].find("could not be used"), std::string::npos)
                << store->Notices()[0];
            // Shows that the fresh table takes new runs, and is the extra one in the count of
            // carried.size() + 1 after the next opening.
            store->History().Add(ARun(50));
        }
        const std::vector<std::string> aside = Tables(backend.File(), "runs_damaged_%");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Count(backend.File(), aside[0]), c.keptAside) << "the table keeps every row it held";
        DebugLog again;
        const auto reopened = backend.Open(again);
        EXPECT_EQ(reopened->History().Count(), c.carried.size() + 1);
        EXPECT_TRUE(reopened->Notices().empty()) << "the fresh table is used as it is";
    }
}

// A newer version's column with a default is its own business: the table stays and the column too.
TEST_F(SqliteRunHistoryTest, NewerVersionsColumnsAreKept) {
    // The store is a temporary that closes at the end of this statement, so the ALTER TABLE below
    // finds no other connection on the file.
    backend_.Open(log_)->History().Add(ARun(40));
    Execute(backend_.File(), "ALTER TABLE runs ADD COLUMN character TEXT NOT NULL DEFAULT 'fox'");
    {
        const auto store = backend_.Open(log_);
        EXPECT_TRUE(store->Notices().empty());
        store->History().Add(ARun(20));
        EXPECT_EQ(Distances(store->History()), (std::vector<int>{40, 20}));
    }
    EXPECT_EQ(Count(backend_.File(), "runs"), 2);
    EXPECT_TRUE(Tables(backend_.File(), "runs_damaged_%").empty());
    sqlite3* db = nullptr;
    sqlite3_open(backend_.File().c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM runs WHERE character = 'fox'", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    // Both rows have the default: the old run got it from ALTER TABLE, the new one from an insert
    // that left the column unnamed or unset.
    EXPECT_EQ(sqlite3_column_int(query, 0), 2);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file damaged past its integrity check is moved aside whole by the store; the runs it still
// yields (those before the broken page) come along into the fresh one.
TEST_F(SqliteRunHistoryTest, RunsOfADamagedFileAreCarriedIntoTheFreshOne) {
    // Enough rows to fill several pages, so that losing one leaf page still leaves earlier runs to
    // carry.
    constexpr int kRuns = 300;
    {
        const auto store = backend_.Open(log_);
        for (int i = 0; i < kRuns; ++i) store->History().Add(ARun(10 + i));
    }
    constexpr size_t kPageSize = 4096;
    std::string bytes = ReadBytes(backend_.File());
    size_t lastLeaf = 0;
    // Begins at the second page, because the first one opens with the database header and not with
    // a page type byte.
    for (size_t page = kPageSize; page < bytes.size(); page += kPageSize) {
        if (bytes[page] == 0x0d) lastLeaf = page;  // a table's leaf page: the runs were written last
    }
    ASSERT_GT(lastLeaf, 0u);
    // No page type has the value 0xff, so the page cannot be read as part of a table. The file
    // keeps its size, which makes this damage inside a page and not a cut.
    bytes.replace(lastLeaf, kPageSize, std::string(kPageSize, '\xff'));
    WriteBytes(backend_.File(), bytes);

    const auto store = backend_.Open(log_);
    const size_t carried = store->History().Count();
    EXPECT_GT(carried, 0u);
    EXPECT_LT(carried, static_cast<size_t>(kRuns));
    EXPECT_EQ(store->History().Runs().front().distance, 10);
    // The store may report the moved file and the carried runs in separate notices, so all of them
    // are searched for the exact count.
    bool told = false;
    for (const std::string& line : store->Notices())
        told |= line.find("Carried " + std::to_string(carried) + " runs") != std::string::npos;
    EXPECT_TRUE(told);
    const auto reopened = backend_.Open(log_);
    EXPECT_EQ(reopened->History().Count(), carried);
}

// A store that cannot save keeps the session's runs in memory and says why.
TEST_F(SqliteRunHistoryTest, StoreThatCannotSaveKeepsRunsForTheSession) {
    const std::unique_ptr<KeyValueStore> store = TestApp::OpenUnusableStore(backend_.Directory(), log_);
    // Stops the test here if the store can save after all, since the checks below would then say
    // nothing about the memory-only state.
    ASSERT_EQ(store->state(), KeyValueStore::State::Memory);
    store->History().Add(ARun(50));
    EXPECT_EQ(store->History().Count(), 1u);
    EXPECT_NE(store->History().Problem().find("this session only"), std::string::npos);
}

TEST(BrowserRunHistoryTest, UnreadableRunIsSetAsideAndTheSitesOtherItemsStay) {
    FakeLocalStorage storage;
    DebugLog log;
    std::string failure;
    // Item 1 lacks most fields and still counts as a run. Item 2 has text for its distance and
    // item 3 is no JSON, so these two are set aside. The last key lies outside the game's prefix
    // and must not be touched.
    ASSERT_TRUE(storage.SetItem("fogstep:run:1", R"({"distance":12,"seed":5,"daily":false})", failure));
    ASSERT_TRUE(storage.SetItem("fogstep:run:2", R"({"distance":"far"})", failure));
    ASSERT_TRUE(storage.SetItem("fogstep:run:3", "not json", failure));
    ASSERT_TRUE(storage.SetItem("other-page:run", "theirs", failure));
    {
        BrowserStore store(storage, "gold");
        ASSERT_TRUE(store.Open(log));
        EXPECT_EQ(Distances(store.History()), (std::vector<int>{12}));
        EXPECT_EQ(store.Notices().size(), 2u);
        store.History().Add(ARun(30));
    }
    // The unreadable item is moved, not copied: its old key is gone and its content lies under the
    // unreadable prefix, so the next opening does not meet it again.
    EXPECT_FALSE(storage.Raw("fogstep:run:3"));
    int keptAside = 0;
    std::vector<std::string> keys;
    storage.Keys(keys, failure);
    for (const std::string& key : keys) keptAside += key.starts_with("fogstep:unreadable:") ? 1 : 0;
    EXPECT_EQ(keptAside, 2);
    EXPECT_EQ(storage.Raw("other-page:run"), "theirs");
    BrowserStore reopened(storage, "gold");
    ASSERT_TRUE(reopened.Open(log));
    EXPECT_EQ(Distances(reopened.History()), (std::vector<int>{12, 30}));
}

// Storage that refuses the page keeps the session's runs in memory and says why.
TEST(BrowserRunHistoryTest, RefusedStorageKeepsRunsForTheSession) {
    FakeLocalStorage storage;
    // Open reports the refusal with false, but the store stays usable and its history goes on in
    // memory.
    storage.refusal = FakeLocalStorage::kSecurityError;
    DebugLog log;
    BrowserStore store(storage, "gold");
    EXPECT_FALSE(store.Open(log));
    store.History().Add(ARun(30));
    EXPECT_EQ(store.History().Count(), 1u);
    EXPECT_NE(store.History().Problem().find("this session only"), std::string::npos);
}

}  // namespace
