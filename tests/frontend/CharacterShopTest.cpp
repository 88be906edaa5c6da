#include "frontend/CharacterShop.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/CharacterRoster.h"
#include "frontend/StoreKeys.h"
#include "platform/store/BrowserStore.h"
#include "platform/store/MemoryStorage.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/DebugLog.h"
#include "support/TestApp.h"

namespace fs = std::filesystem;

namespace {

const Character& Named(const char* id) {
    const Character* character = CharacterRoster::Find(id);
    EXPECT_NE(character, nullptr) << id;
    return character ? *character : CharacterRoster::First();
}

// What a purchase leaves in the store: the banked total, the gold spent, the character owned and
// the one chosen.
struct Ledger {
    int gold;
    int spent;
    bool owned;
    int chosen;
    bool operator==(const Ledger&) const = default;
};

Ledger Read(const KeyValueStore& store, const Character& character) {
    return {store.GetInt(StoreKeys::kGold, 0), CharacterShop::Spent(store),
            CharacterShop::Owns(store, character), CharacterRoster::IndexOf(CharacterShop::Chosen(store))};
}

void PrintTo(const Ledger& ledger, std::ostream* out) {
    *out << "gold " << ledger.gold << ", spent " << ledger.spent << ", owned " << ledger.owned << ", chosen "
         << ledger.chosen;
}

// The banked total never changes; the wallet is what is left of it. A purchase the wallet cannot
// pay writes nothing at all, and a character owned is never paid for twice.
TEST(CharacterShop, BuysWithWhatIsLeftOfTheBankedGoldAndWritesNothingWhenItFallsShort) {
    const Character& fox = Named("Fox");
    const Character& frog = Named("Frog");
    struct Case {
        const char* what;
        int banked;
        std::vector<const Character*> bought;
        const Character* buying;
        CharacterShop::Outcome outcome;
        int walletAfter;
    };
    using Outcome = CharacterShop::Outcome;
    const Case cases[] = {
        {"nothing banked", 0, {}, &fox, Outcome::TooLittleGold, 0},
        {"one short", fox.price - 1, {}, &fox, Outcome::TooLittleGold, fox.price - 1},
        {"exactly the price", fox.price, {}, &fox, Outcome::Bought, 0},
        {"the rest after a purchase is too little",
         fox.price + frog.price - 1,
         {&fox},
         &frog,
         Outcome::TooLittleGold,
         frog.price - 1},
        {"the rest after a purchase is enough", fox.price + frog.price, {&fox}, &frog, Outcome::Bought, 0},
        {"owned already", 500, {&fox}, &fox, Outcome::AlreadyOwned, 500 - fox.price},
        {"the free one", 0, {}, &CharacterRoster::First(), Outcome::AlreadyOwned, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        KeyValueStore& store = t.app().store();
        store.SetInt(StoreKeys::kGold, c.banked);
        for (const Character* earlier : c.bought)
            ASSERT_EQ(CharacterShop::Buy(store, *earlier), Outcome::Bought);
        const Ledger before = Read(store, *c.buying);
        const bool spentStored = store.HasKey(StoreKeys::kGoldSpent);
        EXPECT_EQ(CharacterShop::Buy(store, *c.buying), c.outcome);
        EXPECT_EQ(CharacterShop::Wallet(store), c.walletAfter);
        EXPECT_EQ(store.GetInt(StoreKeys::kGold, 0), c.banked) << "the banked total is kept as it was";
        if (c.outcome == Outcome::Bought) {
            EXPECT_EQ(Read(store, *c.buying), (Ledger{c.banked, before.spent + c.buying->price, true,
                                                      CharacterRoster::IndexOf(*c.buying)}));
        } else {
            EXPECT_EQ(Read(store, *c.buying), before);
            EXPECT_EQ(store.HasKey(StoreKeys::kGoldSpent), spentStored) << "nothing is written";
        }
    }
}

// Only an owned character can be chosen, and a stored choice that no longer makes sense (out of
// the roster, or of one not owned) plays the free character.
TEST(CharacterShop, TheChosenCharacterIsAlwaysOneThatIsOwned) {
    TestApp t;
    KeyValueStore& store = t.app().store();
    EXPECT_STREQ(CharacterShop::Chosen(store).id, "Wanderer");
    EXPECT_FALSE(CharacterShop::Choose(store, Named("Robot")));
    EXPECT_FALSE(store.HasKey(StoreKeys::kChosenCharacter));
    for (const int stored : {-1, 99, CharacterRoster::IndexOf(Named("Robot"))}) {
        store.SetInt(StoreKeys::kChosenCharacter, stored);
        EXPECT_STREQ(CharacterShop::Chosen(store).id, "Wanderer") << stored;
    }
    store.SetInt(StoreKeys::kGold, 1000);
    ASSERT_EQ(CharacterShop::Buy(store, Named("Robot")), CharacterShop::Outcome::Bought);
    EXPECT_STREQ(CharacterShop::Chosen(store).id, "Robot") << "a purchase chooses what it bought";
    EXPECT_TRUE(CharacterShop::Choose(store, CharacterRoster::First()));
    EXPECT_STREQ(CharacterShop::Chosen(store).id, "Wanderer");
}

void KillNow(int) {
    kill(getpid(), SIGKILL);
}

// A purchase killed at any moment of its write is found whole or not at all: a child buys the Fox
// and is killed by SIGKILL at a chosen delay after the purchase began, earlier and later across the
// time the write takes; the store opened again agrees with itself every time.
TEST(CharacterShop, APurchaseKilledPartWayIsFoundWholeOrNotAtAll) {
    const fs::path directory = TestApp::MakeTempDirectory("fogstep-shop-kill");
    const Character& fox = Named("Fox");
    const Ledger untouched{100, 0, false, 0};
    const Ledger whole{100, fox.price, true, CharacterRoster::IndexOf(fox)};
    int bought = 0;
    const std::vector<int> delaysMicroseconds = {1,   20,  50,   100,  150,  200,  300,
                                                 450, 700, 1000, 1500, 2500, 4000, 200000};
    for (const int delay : delaysMicroseconds) {
        SCOPED_TRACE("killed " + std::to_string(delay) + " us after the purchase began");
        fs::remove_all(directory);
        DebugLog log;
        {
            SqliteStore store(StoreKeys::kGold);
            ASSERT_TRUE(store.Open(directory.string(), log));
            store.SetInt(StoreKeys::kGold, 100);
        }
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            DebugLog childLog;
            SqliteStore store(StoreKeys::kGold);
            store.Open(directory.string(), childLog);
            std::signal(SIGALRM, KillNow);
            const itimerval timer{{0, 0}, {0, delay}};
            setitimer(ITIMER_REAL, &timer, nullptr);
            CharacterShop::Buy(store, fox);
            for (;;) pause();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        SqliteStore reopened(StoreKeys::kGold);
        ASSERT_TRUE(reopened.Open(directory.string(), log));
        const Ledger found = Read(reopened, fox);
        EXPECT_TRUE(found == untouched || found == whole) << ::testing::PrintToString(found);
        bought += found == whole ? 1 : 0;
    }
    fs::remove_all(directory);
    EXPECT_GT(bought, 0) << "the purchase given time to finish is kept";
    RecordProperty("purchasesKept",
                   std::to_string(bought) + " of " + std::to_string(delaysMicroseconds.size()));
}

// The browser build keeps the same keys through its own store, and a reload finds them.
TEST(CharacterShop, ThePurchaseIsKeptInTheBrowsersStorageToo) {
    MemoryStorage storage;
    DebugLog log;
    const Character& penguin = Named("Penguin");
    {
        BrowserStore store(storage, StoreKeys::kGold);
        ASSERT_TRUE(store.Open(log));
        store.SetInt(StoreKeys::kGold, penguin.price - 1);
        EXPECT_EQ(CharacterShop::Buy(store, penguin), CharacterShop::Outcome::TooLittleGold);
        store.AddInt(StoreKeys::kGold, 21);
        EXPECT_EQ(CharacterShop::Buy(store, penguin), CharacterShop::Outcome::Bought);
    }
    BrowserStore reloaded(storage, StoreKeys::kGold);
    ASSERT_TRUE(reloaded.Open(log));
    EXPECT_EQ(Read(reloaded, penguin),
              (Ledger{penguin.price + 20, penguin.price, true, CharacterRoster::IndexOf(penguin)}));
    EXPECT_EQ(CharacterShop::Wallet(reloaded), 20);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
