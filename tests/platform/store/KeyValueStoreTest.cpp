#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/store/BrowserStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/DebugLog.h"
#include "support/FakeLocalStorage.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TestApp.h"

namespace fs = std::filesystem;

namespace {

// What these tests bank, as the game's launcher names it to the store.
constexpr const char* kBankedKey = "gold";

// Each backend keeps its storage for the whole test, so opening a second store on it is what a
// restart of the game (or a reload of its page) sees.
class SqliteBackend {
public:
    SqliteBackend() : directory_(TestApp::MakeTempDirectory("fogstep-kvs")) {}
    ~SqliteBackend() { fs::remove_all(directory_); }

    std::unique_ptr<KeyValueStore> Open(DebugLog& log, const std::string& bankedKey) {
        auto store = std::make_unique<SqliteStore>(bankedKey);
        EXPECT_TRUE(store->Open(directory_.string(), log));
        return store;
    }
    // Text where the number of key belongs, as another program could put it there.
    void PutText(const std::string& key, const std::string& text) {
        sqlite3* db = nullptr;
        sqlite3_open((directory_ / "settings.db").c_str(), &db);
        sqlite3_stmt* put = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO settings (key, kind, value) VALUES (?1, 'int', ?2)"
                           " ON CONFLICT (key) DO UPDATE SET kind = 'int', value = ?2",
                           -1, &put, nullptr);
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(put, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(put), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(put);
        sqlite3_close(db);
    }
    // The disk has no room for another page of the file while the result lives.
    std::unique_ptr<ScopedFileSizeLimit> Fill() {
        return std::make_unique<ScopedFileSizeLimit>(ScopedFileSizeLimit::kAlmostFull);
    }

private:
    fs::path directory_;
};

class BrowserBackend {
public:
    std::unique_ptr<KeyValueStore> Open(DebugLog& log, const std::string& bankedKey) {
        auto store = std::make_unique<BrowserStore>(storage_, bankedKey);
        EXPECT_TRUE(store->Open(log));
        return store;
    }
    void PutText(const std::string& key, const std::string& text) {
        std::string failure;
        ASSERT_TRUE(storage_.SetItem("fogstep." + key, "int:" + text, failure)) << failure;
    }
    // Another page of the site took the whole quota while the result lives: every write is refused.
    std::shared_ptr<void> Fill() {
        storage_.quota = 0;
        return {nullptr, [this](void*) { storage_.quota.reset(); }};
    }

private:
    FakeLocalStorage storage_;
};

template <typename Backend>
class KeyValueStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> Open(const std::string& bankedKey = kBankedKey) {
        return backend_.Open(log_, bankedKey);
    }

    Backend backend_;
    DebugLog log_;
};

using Backends = ::testing::Types<SqliteBackend, BrowserBackend>;
// Numbered, not named: the test list names each case by its backend's type, which is how the
// CTest names read too.
TYPED_TEST_SUITE(KeyValueStoreTest, Backends);

TYPED_TEST(KeyValueStoreTest, ValuesSurviveReopening) {
    {
        const std::unique_ptr<KeyValueStore> store = this->Open();
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("gold", 40);
        store->SetInt("gold", 120);
        store->SetFloat("MyExposedParam", -12.5f);
        store->SetInt("QualitySetting", 2);
    }
    const std::unique_ptr<KeyValueStore> reopened = this->Open();
    EXPECT_EQ(reopened->GetInt("gold", 0), 120);
    EXPECT_EQ(reopened->GetFloat("MyExposedParam", 0.0f), -12.5f);
    EXPECT_EQ(reopened->GetInt("QualitySetting", 0), 2);
    EXPECT_TRUE(reopened->Notices().empty());
    EXPECT_TRUE(this->log_.Lines().empty());
}

TYPED_TEST(KeyValueStoreTest, MissingKeysReadTheirDefaultsAndDeleteAllLastsAcrossReopen) {
    {
        const std::unique_ptr<KeyValueStore> store = this->Open();
        EXPECT_FALSE(store->HasKey("gold"));
        EXPECT_EQ(store->GetInt("gold", 7), 7);
        EXPECT_EQ(store->GetFloat("gold", 0.25f), 0.25f);
        store->SetInt("gold", 5);
        store->SetFloat("MyExposedParam", 3.0f);
        EXPECT_TRUE(store->HasKey("gold"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("gold"));
    }
    const std::unique_ptr<KeyValueStore> reopened = this->Open();
    EXPECT_FALSE(reopened->HasKey("gold"));
    EXPECT_FALSE(reopened->HasKey("MyExposedParam"));
    EXPECT_EQ(reopened->GetFloat("MyExposedParam", -80.0f), -80.0f);
}

// Every value is read back from a reopened store too, so it went through the storage's own form.
TYPED_TEST(KeyValueStoreTest, ReadsConvertBetweenIntAndFloat) {
    struct Case {
        float stored;
        int expectedInt;
    };
    const Case truncations[] = {{2.9f, 2},           {-2.9f, -2},
                                {0.5f, 0},           {1e20f, INT_MAX},
                                {-1e20f, INT_MIN},   {0.1f, 0},
                                {-0.0f, 0},          {1.17549435e-38f, 0},
                                {INFINITY, INT_MAX}, {16777217.0f, 16777216}};
    for (const Case& c : truncations) {
        SCOPED_TRACE(c.stored);
        this->Open()->SetFloat("f", c.stored);
        const std::unique_ptr<KeyValueStore> store = this->Open();
        EXPECT_EQ(store->GetInt("f", 99), c.expectedInt);
        EXPECT_EQ(store->GetFloat("f", 99.0f), c.stored);
    }

    this->Open()->SetFloat("f", std::nanf(""));
    const std::unique_ptr<KeyValueStore> store = this->Open();
    EXPECT_TRUE(std::isnan(store->GetFloat("f", 1.0f)));
    EXPECT_EQ(store->GetInt("f", 99), 99);

    store->SetInt("i", -7);
    EXPECT_EQ(store->GetFloat("i", 0.0f), -7.0f);
    store->SetInt("i", INT_MIN);
    EXPECT_EQ(this->Open()->GetInt("i", 0), INT_MIN);

    // Writing a key again replaces its kind as well as its value.
    store->SetInt("k", 3);
    store->SetFloat("k", 1.5f);
    EXPECT_EQ(this->Open()->GetFloat("k", 0.0f), 1.5f);
    store->SetInt("k", 4);
    EXPECT_EQ(this->Open()->GetFloat("k", 0.0f), 4.0f);
    EXPECT_EQ(store->GetInt("k", 0), 4);
}

TYPED_TEST(KeyValueStoreTest, KeysWithQuotesAndSqlTextRoundTrip) {
    const std::vector<std::string> keys = {
        "it's",
        "x'); DROP TABLE settings; --",
        "\"quoted\" key",
        "",
        "clé ünïcode",
        std::string("nul\0inside", 10),
        "nul",
        "100%",
        "%25",
        "fogstep.gold",
    };
    {
        const std::unique_ptr<KeyValueStore> store = this->Open();
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 1);
    }
    const std::unique_ptr<KeyValueStore> reopened = this->Open();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(reopened->GetInt(keys[i], 0), static_cast<int>(i) + 1);
    EXPECT_FALSE(reopened->HasKey("gold"));
    EXPECT_TRUE(this->log_.Lines().empty());
}

TYPED_TEST(KeyValueStoreTest, AddIntAddsInOneStepAndSaturates) {
    struct Case {
        const char* name;
        std::function<void(KeyValueStore&)> stored;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {"absent", [](KeyValueStore&) {}, 12, 12},
        {"int", [](KeyValueStore& s) { s.SetInt("gold", 40); }, 12, 52},
        {"negative", [](KeyValueStore& s) { s.SetInt("gold", 40); }, -50, -10},
        {"at the top", [](KeyValueStore& s) { s.SetInt("gold", INT_MAX - 1); }, 5, INT_MAX},
        {"at the bottom", [](KeyValueStore& s) { s.SetInt("gold", INT_MIN + 1); }, -5, INT_MIN},
        {"float", [](KeyValueStore& s) { s.SetFloat("gold", 2.9f); }, 1, 3},
        {"huge float", [](KeyValueStore& s) { s.SetFloat("gold", 1e30f); }, 1, INT_MAX},
        {"not a number", [](KeyValueStore& s) { s.SetFloat("gold", std::nanf("")); }, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const std::unique_ptr<KeyValueStore> store = this->Open();
            store->DeleteAll();
            c.stored(*store);
            EXPECT_EQ(store->AddInt("gold", c.amount), c.expected);
        }
        EXPECT_EQ(this->Open()->GetInt("gold", 0), c.expected);
    }
    EXPECT_TRUE(this->log_.Lines().empty());
}

// Something else puts text where the gold belongs while the store is open: there is nothing to add
// the amount to, so nothing is kept for later either, and the text stays for the next start to
// set aside.
TYPED_TEST(KeyValueStoreTest, AddToTextChangesNothingAndSaysWhy) {
    const std::unique_ptr<KeyValueStore> store = this->Open();
    store->SetInt("gold", 40);
    this->backend_.PutText("gold", "forty");
    EXPECT_EQ(store->AddInt("gold", 12), std::nullopt);
    ASSERT_EQ(this->log_.Lines().size(), 1u);
    EXPECT_NE(this->log_.Lines()[0].find("something other than a number"), std::string::npos)
        << this->log_.Lines()[0];
    EXPECT_EQ(store->state(), KeyValueStore::State::Saving);
    EXPECT_EQ(store->PendingTotal("gold"), 0);

    const std::unique_ptr<KeyValueStore> reopened = this->Open();
    ASSERT_EQ(reopened->Notices().size(), 1u);
    EXPECT_NE(reopened->Notices()[0].find("holds text 'forty' where a whole number belongs"),
              std::string::npos)
        << reopened->Notices()[0];
    EXPECT_EQ(reopened->GetInt("gold", 0), 0);
}

// The storage fills after the store opened: the amount is kept and counted by reads, the store
// says so, and a retry once there is room adds it and clears it all. Each bank is one write: the
// refused one leaves the stored gold as it was.
TYPED_TEST(KeyValueStoreTest, AddThatTheStorageCannotTakeIsKeptAndAddedAtTheNextChance) {
    const std::unique_ptr<KeyValueStore> store = this->Open();
    store->SetInt("gold", 40);
    store->SetFloat("MyExposedParam", -3.0f);
    {
        const auto full = this->backend_.Fill();
        EXPECT_EQ(store->AddInt("gold", 37), 77);
        EXPECT_EQ(store->AddInt("gold", 3), 80);
        EXPECT_EQ(store->state(), KeyValueStore::State::Retrying);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_EQ(store->PendingTotal("gold"), 40);
        EXPECT_TRUE(store->Problem().starts_with("40 gold is not banked yet (")) << store->Problem();
        EXPECT_FALSE(store->RetryPending());
    }
    EXPECT_TRUE(store->RetryPending());
    EXPECT_EQ(store->state(), KeyValueStore::State::Saving);
    EXPECT_EQ(store->Problem(), "");
    EXPECT_EQ(store->PendingTotal("gold"), 0);
    EXPECT_EQ(this->Open()->GetInt("gold", 0), 80);
    EXPECT_EQ(this->Open()->GetFloat("MyExposedParam", 0.0f), -3.0f);
}

// The store knows no key of the game's: the amount it calls banked is the one its opener named.
TYPED_TEST(KeyValueStoreTest, TheBankedAmountIsTheOneItsOpenerNamed) {
    const std::unique_ptr<KeyValueStore> shells = this->Open("shells");
    {
        const auto full = this->backend_.Fill();
        shells->AddInt("gold", 2);
        shells->AddInt("shells", 5);
        EXPECT_TRUE(shells->Problem().starts_with("5 shells is not banked yet (")) << shells->Problem();
    }
    ASSERT_TRUE(shells->RetryPending());
    const std::unique_ptr<KeyValueStore> none = this->Open("");
    const auto full = this->backend_.Fill();
    none->AddInt("gold", 5);
    EXPECT_TRUE(none->Problem().starts_with("a value is not saved yet (")) << none->Problem();
}

// A failed write of a setting, or of an add of nothing, keeps nothing but is not hidden either.
// The game keeps other files beside the settings only in a folder on disk that takes them.
TYPED_TEST(KeyValueStoreTest, ADataFolderIsNamedOnlyForAFileThatIsSaved) {
    const std::unique_ptr<KeyValueStore> store = this->Open();
    if (std::is_same_v<TypeParam, SqliteBackend>) {
        EXPECT_EQ(store->DataFolder(), fs::path(store->Path()).parent_path().string());
    } else {
        EXPECT_EQ(store->DataFolder(), "") << "the browser's storage is no folder";
    }
}

TYPED_TEST(KeyValueStoreTest, FailedWriteSaysSoUntilAWriteSucceeds) {
    const std::unique_ptr<KeyValueStore> store = this->Open();
    {
        const auto full = this->backend_.Fill();
        store->SetFloat("MyExposedParam", -3.0f);
        store->AddInt("gold", 0);
        EXPECT_EQ(store->state(), KeyValueStore::State::Retrying);
        EXPECT_FALSE(store->Problem().empty());
        EXPECT_EQ(store->PendingTotal("gold"), 0);
    }
    store->SetFloat("MyExposedParam", -3.0f);
    EXPECT_EQ(store->state(), KeyValueStore::State::Saving);
    EXPECT_EQ(store->Problem(), "");
    EXPECT_EQ(this->Open()->GetFloat("MyExposedParam", 0.0f), -3.0f);
}

}  // namespace
