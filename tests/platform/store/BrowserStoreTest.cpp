#include "platform/store/BrowserStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/system/DebugLog.h"
#include "support/FakeLocalStorage.h"

namespace {

// What these tests bank, as the game's launcher names it to the store.
constexpr const char* kBankedKey = "gold";

std::vector<std::string> ItemsStartingWith(const FakeLocalStorage& storage, const std::string& prefix) {
    std::vector<std::string> keys;
    std::vector<std::string> found;
    std::string failure;
    storage.Keys(keys, failure);
    for (const std::string& key : keys) {
        if (key.starts_with(prefix)) found.push_back(key);
    }
    return found;
}

void Put(FakeLocalStorage& storage, const std::string& key, const std::string& value) {
    std::string failure;
    ASSERT_TRUE(storage.SetItem(key, value, failure)) << failure;
}

// The form of the items is what the page's script and every later version read: the kind, then
// the number in the classic locale. Other pages of the same site keep their items.
TEST(BrowserStore, KeepsEachValueAsOneItemWithItsKindAndLeavesOtherPagesItemsAlone) {
    FakeLocalStorage storage;
    Put(storage, "theme", "dark");
    DebugLog log;
    BrowserStore store(storage, kBankedKey);
    ASSERT_TRUE(store.Open(log));
    EXPECT_EQ(store.Path(), "localStorage");
    store.SetInt("gold", 120);
    store.SetFloat("MyExposedParam", -12.5f);
    store.SetInt("it's 100%\n", 3);
    EXPECT_EQ(storage.Raw("fogstep.gold"), "int:120");
    EXPECT_EQ(storage.Raw("fogstep.MyExposedParam"), "float:-12.5");
    EXPECT_EQ(storage.Raw("fogstep.it's 100%25%0A"), "int:3");
    EXPECT_EQ(storage.Raw("fogstep:layout"), "1");

    store.DeleteAll();
    EXPECT_TRUE(ItemsStartingWith(storage, "fogstep.").empty());
    EXPECT_EQ(storage.Raw("theme"), "dark");
    EXPECT_TRUE(log.Lines().empty());
}

// Private windows and switched-off storage refuse the page; the game plays on in memory.
TEST(BrowserStore, RefusedStorageKeepsSettingsInMemoryAndSaysWhy) {
    FakeLocalStorage storage;
    Put(storage, "fogstep.gold", "int:40");
    storage.refusal = FakeLocalStorage::kSecurityError;
    DebugLog log;
    BrowserStore store(storage, kBankedKey);
    EXPECT_FALSE(store.Open(log));
    EXPECT_EQ(store.state(), KeyValueStore::State::Memory);
    const std::string reason =
        std::string("the browser refuses its storage (") + FakeLocalStorage::kSecurityError + ")";
    EXPECT_EQ(store.Problem(), reason);
    ASSERT_EQ(store.Notices().size(), 1u);
    EXPECT_EQ(store.Notices()[0], "Progress is not being saved to 'localStorage': " + reason +
                                      "; settings are kept in memory this session.");
    EXPECT_EQ(log.Lines(), store.Notices());

    EXPECT_EQ(store.GetInt("gold", 0), 0);
    store.SetFloat("MyExposedParam", -6.0f);
    EXPECT_EQ(store.GetFloat("MyExposedParam", 0.0f), -6.0f);
    EXPECT_EQ(store.AddInt("gold", 12), 12);
    EXPECT_EQ(store.PendingTotal("gold"), 12);
    EXPECT_EQ(store.state(), KeyValueStore::State::Memory);
    storage.refusal.reset();
    EXPECT_EQ(storage.Raw("fogstep.gold"), "int:40");
    EXPECT_FALSE(storage.Raw("fogstep.MyExposedParam"));
}

// A storage that can be read but takes no writes (no quota left at all) still shows its gold.
TEST(BrowserStore, StorageThatTakesNoWritesStillShowsItsGold) {
    FakeLocalStorage storage;
    Put(storage, "fogstep.gold", "int:40");
    storage.quota = 0;
    DebugLog log;
    BrowserStore store(storage, kBankedKey);
    EXPECT_FALSE(store.Open(log));
    EXPECT_EQ(store.state(), KeyValueStore::State::ReadOnly);
    EXPECT_EQ(store.Problem(),
              std::string("the browser's storage refuses writes (") + FakeLocalStorage::kQuotaExceeded + ")");
    ASSERT_EQ(store.Notices().size(), 1u);
    EXPECT_NE(store.Notices()[0].find("the 1 settings it holds are used, and changes last this session only"),
              std::string::npos)
        << store.Notices()[0];
    EXPECT_EQ(store.GetInt("gold", 0), 40);
    store.SetInt("gold", 1000);
    EXPECT_EQ(store.GetInt("gold", 0), 1000);
    EXPECT_EQ(storage.Raw("fogstep.gold"), "int:40") << "nothing was written";
}

// Another script, an older page or a hand in the developer tools left a value the game cannot
// read: it moves to an item of its own, named with when it was found, and the player is told once.
TEST(BrowserStore, ValueOfTheWrongKindIsSetAsideAndToldInPlainWords) {
    struct Case {
        const char* value;
        const char* told;
    };
    const Case cases[] = {
        {"int:forty", "holds text 'forty' where a whole number belongs"},
        {"int:12abc", "holds text '12abc' where a whole number belongs"},
        {"int:99999999999999999999", "holds text '99999999999999999999' where a whole number belongs"},
        {"int:", "holds text '' where a whole number belongs"},
        {"float:1,5", "holds text '1,5' where a decimal number belongs"},
        {"float: 2", "holds text ' 2' where a decimal number belongs"},
        {"bool:1",
         "is of kind 'bool', which this game does not read (only 'int' and 'float'), and holds text '1'"},
        {"40", "holds text '40' with no kind, which this game does not read (only 'int' and 'float')"},
        {"\x1b[2J", "holds text '\\x1b[2J' with no kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        FakeLocalStorage storage;
        Put(storage, "fogstep.gold", c.value);
        Put(storage, "fogstep.QualitySetting", "int:2");
        DebugLog log;
        {
            BrowserStore store(storage, kBankedKey);
            ASSERT_TRUE(store.Open(log));
            ASSERT_EQ(store.Notices().size(), 1u);
            const std::string& line = store.Notices()[0];
            EXPECT_TRUE(line.starts_with(std::string("Setting 'gold' in 'localStorage' ") + c.told)) << line;
            EXPECT_NE(
                line.find("; it now reads as absent, and the old value is kept under 'fogstep:unreadable:"),
                std::string::npos)
                << line;
            EXPECT_EQ(store.GetInt("gold", 0), 0);
            EXPECT_EQ(store.AddInt("gold", 5), 5);
            EXPECT_EQ(store.GetInt("QualitySetting", 0), 2);
        }
        const std::vector<std::string> aside = ItemsStartingWith(storage, "fogstep:unreadable:");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].ends_with(":gold")) << aside[0];
        EXPECT_EQ(storage.Raw(aside[0]), c.value);
        BrowserStore reopened(storage);
        ASSERT_TRUE(reopened.Open(log));
        EXPECT_TRUE(reopened.Notices().empty()) << "told once";
        EXPECT_EQ(reopened.GetInt("gold", 0), 5);
    }
}

// With the quota reached there is no room for the copy: the value stays where it is and says so.
TEST(BrowserStore, ValueOfTheWrongKindThatCannotBeSetAsideStaysAndSaysWhy) {
    FakeLocalStorage storage;
    Put(storage, "fogstep:layout", "1");
    Put(storage, "fogstep.gold", "int:forty");
    storage.FillToTheBrim();
    DebugLog log;
    BrowserStore store(storage, kBankedKey);
    ASSERT_TRUE(store.Open(log));
    ASSERT_EQ(store.Notices().size(), 1u);
    EXPECT_TRUE(
        store.Notices()[0].ends_with(std::string("; it reads as absent and could not be set aside (") +
                                     FakeLocalStorage::kQuotaExceeded + ")."))
        << store.Notices()[0];
    EXPECT_EQ(storage.Raw("fogstep.gold"), "int:forty");
}

// Values set together are whole however the page ends: closed after any number of the writes the
// change makes (a record of the values, each value, the record's removal), the next opening finds
// every value old or every value new, and new whenever the store said they were taken. While the
// page stays open its reads agree with that too.
TEST(BrowserStore, ValuesSetTogetherAreWholeWhereverThePageStopsWriting) {
    int madeWhole = 0;
    for (int writes = 0; writes <= 5; ++writes) {
        SCOPED_TRACE("writes before the page closes: " + std::to_string(writes));
        FakeLocalStorage storage;
        DebugLog log;
        {
            BrowserStore first(storage, kBankedKey);
            ASSERT_TRUE(first.Open(log));
            first.SetInt("spent", 5);
            storage.writesLeft = writes;
            const bool taken = first.SetIntsTogether({{"spent", 45}, {"owned", 1}, {"chosen", 2}});
            const int spent = first.GetInt("spent", -1);
            EXPECT_EQ(spent, taken ? 45 : 5);
            EXPECT_EQ(first.GetInt("owned", 0), taken ? 1 : 0);
            EXPECT_EQ(first.GetInt("chosen", 0), taken ? 2 : 0);
        }
        storage.writesLeft.reset();
        BrowserStore reloaded(storage, kBankedKey);
        ASSERT_TRUE(reloaded.Open(log));
        const int spent = reloaded.GetInt("spent", -1);
        ASSERT_TRUE(spent == 5 || spent == 45) << spent;
        const bool whole = spent == 45;
        madeWhole += whole ? 1 : 0;
        EXPECT_EQ(reloaded.GetInt("owned", 0), whole ? 1 : 0);
        EXPECT_EQ(reloaded.GetInt("chosen", 0), whole ? 2 : 0);
        EXPECT_FALSE(storage.Raw("fogstep:together")) << "nothing is left half done";
    }
    EXPECT_GT(madeWhole, 0) << "a change whose record was kept is finished";
    EXPECT_LT(madeWhole, 6) << "one refused before its record was kept changes nothing";
}

// A full quota refuses the record of the change: nothing is written, and the store says so.
TEST(BrowserStore, ValuesSetTogetherOverTheQuotaChangeNothing) {
    FakeLocalStorage storage;
    DebugLog log;
    BrowserStore store(storage, kBankedKey);
    ASSERT_TRUE(store.Open(log));
    store.SetInt("spent", 5);
    storage.FillToTheBrim();
    EXPECT_FALSE(store.SetIntsTogether({{"spent", 45}, {"owned", 1}}));
    EXPECT_EQ(store.GetInt("spent", -1), 5);
    EXPECT_FALSE(store.HasKey("owned"));
    EXPECT_EQ(store.state(), KeyValueStore::State::Retrying);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("Could not save settings 'spent', 'owned' together"), std::string::npos)
        << log.Lines().back();
}

}  // namespace
