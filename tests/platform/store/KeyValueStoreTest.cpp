#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<fs::path> DamagedCopies(const fs::path& directory) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.damaged-")) copies.push_back(entry.path());
    }
    return copies;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("fogstep-kvs-") + std::to_string(getpid()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        root_ = fs::temp_directory_path() / name;
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    DebugLog log_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveCloseAndReopen) {
    const fs::path directory = root_ / "nested" / "fogstep";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(directory.string(), log_));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Path(), (directory / "settings.db").string());
        store.SetInt("gold", 40);
        store.SetInt("gold", 120);
        store.SetFloat("MyExposedParam", -12.5f);
        store.SetInt("QualitySetting", 2);
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(directory.string(), log_));
    EXPECT_EQ(reopened.GetInt("gold", 0), 120);
    EXPECT_EQ(reopened.GetFloat("MyExposedParam", 0.0f), -12.5f);
    EXPECT_EQ(reopened.GetInt("QualitySetting", 0), 2);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(KeyValueStoreTest, MissingKeysReadTheirDefaultsAndDeleteAllLastsAcrossReopen) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(root_.string(), log_));
        EXPECT_FALSE(store.HasKey("gold"));
        EXPECT_EQ(store.GetInt("gold", 7), 7);
        EXPECT_EQ(store.GetFloat("gold", 0.25f), 0.25f);
        store.SetInt("gold", 5);
        store.SetFloat("MyExposedParam", 3.0f);
        EXPECT_TRUE(store.HasKey("gold"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("gold"));
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(root_.string(), log_));
    EXPECT_FALSE(reopened.HasKey("gold"));
    EXPECT_FALSE(reopened.HasKey("MyExposedParam"));
    EXPECT_EQ(reopened.GetFloat("MyExposedParam", -80.0f), -80.0f);
}

TEST_F(KeyValueStoreTest, ReadsConvertBetweenIntAndFloat) {
    KeyValueStore store;  // never opened: kept in memory, same rules
    struct Case {
        float stored;
        int expectedInt;
    };
    const Case truncations[] = {{2.9f, 2}, {-2.9f, -2}, {0.5f, 0}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}};
    for (const Case& c : truncations) {
        store.SetFloat("f", c.stored);
        EXPECT_EQ(store.GetInt("f", 99), c.expectedInt) << c.stored;
        EXPECT_EQ(store.GetFloat("f", 99.0f), c.stored);
    }

    store.SetFloat("f", std::nanf(""));
    EXPECT_TRUE(std::isnan(store.GetFloat("f", 1.0f)));
    EXPECT_EQ(store.GetInt("f", 99), 99);

    store.SetInt("i", -7);
    EXPECT_EQ(store.GetFloat("i", 0.0f), -7.0f);
    store.SetInt("i", INT_MIN);
    EXPECT_EQ(store.GetInt("i", 0), INT_MIN);

    // Writing a key again replaces its kind as well as its value.
    store.SetInt("k", 3);
    store.SetFloat("k", 1.5f);
    EXPECT_EQ(store.GetFloat("k", 0.0f), 1.5f);
    store.SetInt("k", 4);
    EXPECT_EQ(store.GetFloat("k", 0.0f), 4.0f);
}

TEST_F(KeyValueStoreTest, KeysWithQuotesAndSqlTextRoundTrip) {
    const std::vector<std::string> keys = {
        "it's",
        "x'); DROP TABLE settings; --",
        "\"quoted\" key",
        "",
        "clé ünïcode",
        std::string("nul\0inside", 10),
        "nul",
    };
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(root_.string(), log_));
        for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 1);
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(root_.string(), log_));
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(reopened.GetInt(keys[i], 0), static_cast<int>(i) + 1);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(KeyValueStoreTest, ValueWrittenJustBeforeTheProcessIsKilledIsKept) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DebugLog childLog;
        KeyValueStore store;
        store.Open(root_.string(), childLog);
        store.SetInt("gold", 321);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueStore store;
    ASSERT_TRUE(store.Open(root_.string(), log_));
    EXPECT_EQ(store.GetInt("gold", 0), 321);
}

std::string GarbageBytes() {
    return "this is certainly not a database\n" + std::string(3000, 'x');
}

std::string ForeignDatabase(const fs::path& scratch) {
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(scratch);
}

// One of our own files with a page in the middle overwritten.
std::string CorruptedStore(const fs::path& scratchDirectory) {
    {
        DebugLog log;
        KeyValueStore store;
        store.Open(scratchDirectory.string(), log);
        for (int i = 0; i < 300; ++i) store.SetInt("a rather long key to fill pages " + std::to_string(i), i);
    }
    std::string bytes = ReadBytes(scratchDirectory / "settings.db");
    const size_t pageSize = 4096;
    bytes.replace(pageSize, pageSize, std::string(pageSize, '\xff'));
    return bytes;
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage bytes", GarbageBytes()},
        {"another program's database", ForeignDatabase(root_ / "foreign.db")},
        {"corrupted pages", CorruptedStore(root_ / "scratch")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path directory = root_ / c.name;
        fs::create_directories(directory);
        const fs::path file = directory / "settings.db";
        WriteBytes(file, c.bytes);
        DebugLog log;
        {
            KeyValueStore store;
            ASSERT_TRUE(store.Open(directory.string(), log));
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(store.GetInt("a rather long key to fill pages 1", -1), -1);
            store.SetInt("gold", 9);
        }

        const std::vector<fs::path> copies = DamagedCopies(directory);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), c.bytes);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(copies[0].string()), std::string::npos) << log.Lines()[0];

        KeyValueStore reopened;
        ASSERT_TRUE(reopened.Open(directory.string(), log));
        EXPECT_EQ(reopened.GetInt("gold", 0), 9);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(KeyValueStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    const fs::path file = root_ / "settings.db";
    const std::string first = GarbageBytes() + "first";
    const std::string second = GarbageBytes() + "second";
    for (const std::string& bytes : {first, second}) {
        WriteBytes(file, bytes);
        KeyValueStore store;
        ASSERT_TRUE(store.Open(root_.string(), log_));
    }
    std::vector<std::string> kept;
    for (const fs::path& copy : DamagedCopies(root_)) kept.push_back(ReadBytes(copy));
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), first), 1);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), second), 1);
}

TEST_F(KeyValueStoreTest, EmptyFileIsTakenAsAFreshStore) {
    WriteBytes(root_ / "settings.db", "");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(root_.string(), log_));
    store.SetInt("gold", 3);
    EXPECT_EQ(store.GetInt("gold", 0), 3);
    EXPECT_TRUE(DamagedCopies(root_).empty());
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(KeyValueStoreTest, UnusableLocationFallsBackToMemoryWithAClearLine) {
    WriteBytes(root_ / "plain-file", "not a directory");
    fs::create_directories(root_ / "db-is-dir" / "settings.db");
    struct Case {
        fs::path directory;
        std::string expectedText;
    };
    const Case cases[] = {
        {root_ / "plain-file" / "fogstep", "Not a directory"},
        {root_ / "db-is-dir", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory.string());
        DebugLog log;
        KeyValueStore store;
        EXPECT_FALSE(store.Open(c.directory.string(), log));
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.Path(), "");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.directory.string()), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.expectedText), std::string::npos) << log.Lines()[0];

        store.SetInt("gold", 12);
        EXPECT_EQ(store.GetInt("gold", 0), 12);
    }
    EXPECT_TRUE(fs::is_directory(root_ / "db-is-dir" / "settings.db"));
    EXPECT_TRUE(DamagedCopies(root_ / "db-is-dir").empty());
}

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(KeyValueStoreDefaultDirectoryTest, PrefersAnAbsoluteXdgDataHomeOverHome) {
    struct Case {
        const char* xdgDataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/me", "/data/me/fogstep/"},
        {"/data/me/", "/data/me/fogstep/"},
        {"", "/home/tester/.local/share/fogstep/"},
        {"relative/dir", "/home/tester/.local/share/fogstep/"},
        {nullptr, "/home/tester/.local/share/fogstep/"},
    };
    ScopedEnvironment home("HOME", "/home/tester");
    for (const Case& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(KeyValueStore::DefaultDirectory(), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

}  // namespace
