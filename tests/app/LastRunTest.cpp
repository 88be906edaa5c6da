/*
 * Plays whole game sessions against storage that outlives them and checks what the next launch
 * makes of the last run. The fixture owns a temporary folder and an in-memory page; Launch builds
 * a session over one of them, Play steps and finishes it, and the remaining helpers read or write
 * that storage directly, behind the session's back. A restart is therefore just a second Launch in
 * the same test, made after the first session is destroyed. The closing test leaves sessions out
 * and drives BrowserLastRun alone against a full storage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "app/UiLocator.h"
#include "frontend/StoreKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/BrowserLastRun.h"
#include "platform/store/BrowserStore.h"
#include "platform/store/LastRunFile.h"
#include "platform/store/MemoryStorage.h"
#include "platform/system/Application.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "support/FakeLocalStorage.h"
#include "support/TestApp.h"

namespace {

// The two places a last run waits for the next launch: the desktop's data folder and the page's
// storage, which lives on over a reload (a MemoryStorage stands in for the browser's).
enum class Keeper { DataFolder, PageStorage };

// GoogleTest appends this to the test's name, so the results must differ and hold only letters,
// digits or underscores.
std::string KeeperName(const testing::TestParamInfo<Keeper>& info) {
    return info.param == Keeper::DataFolder ? "DataFolder" : "PageStorage";
}

// At 60 frames a second, 150 frames cover 2.5 s and take in all three lines, while 60 frames stop
// at 1.0 s, after both swipes but before the key.
constexpr const char* kSwipes = "0.4 swipe up\n0.9 swipe up\n1.4 key w\n";

// GoogleTest builds a new fixture for each test and keeper, so no test starts with another's
// folder or page.
struct LastRunKeeping : testing::TestWithParam<Keeper> {
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-last-run");
    MemoryStorage page;
    // Runs after the test body has returned, when the sessions local to it are already destroyed.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path FilePath() const { return folder / LastRunFile::kFileName; }

    // A launch of the game over the keeper's storage, its first scene loaded.
    std::unique_ptr<GameSession> Launch(const std::string& scene, const std::string& script = {}) {
        Application::Options options;
        options.dataDirectory = folder.string();
        options.bankedKey = StoreKeys::kGold;
        if (GetParam() == Keeper::PageStorage) {
            // Captures the fixture, which must outlive the session. Each launch opens its store
            // over the same page, so a second launch finds what the first one left.
            options.openStore = [this](DebugLog& log) -> std::unique_ptr<KeyValueStore> {
                auto store = std::make_unique<BrowserStore>(page, StoreKeys::kGold);
                store->Open(log);
                return store;
            };
        }
        auto app = std::make_unique<Application>(options);
        // A fixed seed, so that the first test can look for "seed 3" in the recording.
        app->nextRun = Application::RunSeed{3, false};
        app->skipIntro = true;
        RunOptions run;
        run.headless = true;
        run.developmentRun = true;  // the notices stay in the log
        RunInputs inputs;
        if (!script.empty()) {
            InputScript::Result read = InputScript::Parse(script, "swipes");
            // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not
            // compile in a function that returns one.
            EXPECT_TRUE(read.ok()) << read.error;
            inputs.SetScript(
                std::make_unique<InputScriptPlayer>(std::move(read.script), UiLocator::CentreOf));
        }
        auto session = std::make_unique<GameSession>("fogstep", run, std::move(inputs), std::move(app));
        // The scenes must be registered before LoadScene can look one up by name.
        SceneRegistry::RegisterAll(session->app(), PlayerWorld::Sounds());
        session->app().LoadScene(scene);
        return session;
    }

    // The first test reads the storage right after this returns, with its session still alive, so
    // the run must be written by the end of Finish and not wait for the destructor.
    static void Play(GameSession& session, long long frames) {
        HeadlessRunner runner(session.app(), session.options().FixedFrameSeconds());
        // Joins the two hooks below: the input hook stores what FeedInputs returns for the frame
        // and the clock hands it to the runner, empty or not. Both capture locals by reference, so
        // the runner must not leave this function.
        std::optional<float> frameTime;
        runner.SetInputScript(
            [&](Input&, long long, double seconds) { frameTime = session.FeedInputs(seconds); });
        runner.SetFrameClock([&] { return frameTime; });
        runner.Step(frames);
        session.Finish(0, runner.Frames(), runner.Seconds());
    }

    static bool WatchReplayShown(GameSession& session) {
        // A missing button counts as not shown, just like an inactive one.
        GameObject* button = session.app().activeScene()->Find("ButtonWatchReplay");
        return button != nullptr && button->activeInHierarchy();
    }

    // The text where the next launch looks for the last run.
    std::optional<std::string> Kept() const {
        if (GetParam() == Keeper::PageStorage) {
            std::optional<std::string> item;
            std::string failure;
            page.GetItem(BrowserLastRun::kItem, item, failure);
            return item;
        }
        if (!std::filesystem::exists(FilePath())) return std::nullopt;
        return Text(FilePath());
    }
    void Plant(const std::string& text) {
        std::string failure;
        if (GetParam() == Keeper::PageStorage) {
            page.SetItem(BrowserLastRun::kItem, text, failure);
        } else {
            // The temporary stream is closed at the end of the statement, so the text is in the
            // file before a launch reads it.
            std::ofstream(FilePath()) << text;
        }
    }
    // What was moved aside: the texts of the items or files named as unreadable last runs.
    std::vector<std::string> SetAside() const {
        // The directory iterator promises no order, so comparing the result with a list suits only
        // the single text that the tests expect.
        std::vector<std::string> texts;
        if (GetParam() == Keeper::PageStorage) {
            std::vector<std::string> keys;
            std::string failure;
            page.Keys(keys, failure);
            for (const std::string& key : keys) {
                std::optional<std::string> item;
                // The part between prefix and suffix is left open, and unreadable items of another
                // kind, with another ending, are not counted.
                if (key.starts_with("fogstep:unreadable:") && key.ends_with(":last-run") &&
                    page.GetItem(key, item, failure) && item)
                    texts.push_back(*item);
            }
            return texts;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("last-run.txt.unreadable-"))
                texts.push_back(Text(entry.path()));
        }
        return texts;
    }

    // Returns the file with its line breaks, or an empty text if it cannot be opened.
    static std::string Text(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_P(LastRunKeeping, TheLastRunIsOfferedAgainAfterARestart) {
    std::string recorded;
    {
        auto played = Launch("Game", kSwipes);
        // Differs from the fallback 0 given to GetInt below, so reading 12 proves that the value
        // was stored.
        played->app().store().SetInt(StoreKeys::kGold, 12);
        Play(*played, 150);
        recorded = Kept().value_or("");
    }
    EXPECT_NE(recorded.find("seed 3\nscene Game\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" swipe "), std::string::npos) << recorded;

    auto menu = Launch("MainMenu");
    Play(*menu, 5);
    EXPECT_TRUE(WatchReplayShown(*menu)) << "the last run read back after the restart";
    EXPECT_EQ(menu->app().store().GetInt(StoreKeys::kGold, 0), 12) << "the values beside it untouched";
    if (GetParam() == Keeper::PageStorage) {
        EXPECT_FALSE(std::filesystem::exists(FilePath())) << "the page keeps it in its storage only";
    }
}

// A text that is no run of this game is moved aside, never written over by the next run, and no
// button offers it.
TEST_P(LastRunKeeping, AnUnreadableLastRunIsKeptAsideAndNotOffered) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"another page's value", "{\"theme\":\"dark\"}"},
        {"a script written by hand", "0.5 swipe up\n"},
        {"a damaged recording", "version 0.1.0\nseed three\nscene Game\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // The cases share one fixture: without this, a text set aside in one case would turn up in
        // the next one's SetAside.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        page.Clear();
        Plant(text);
        {
            auto menu = Launch("MainMenu");
            Play(*menu, 5);
            EXPECT_FALSE(WatchReplayShown(*menu));
            EXPECT_TRUE(menu->app().log().Contains("cannot be replayed"));
        }
        EXPECT_EQ(SetAside(), std::vector<std::string>{text});
        EXPECT_EQ(Kept(), std::nullopt);
    }
    // Starts from what the last case left behind, so the new run and the damaged recording set
    // aside must exist side by side.
    Play(*Launch("Game", kSwipes), 60);
    EXPECT_NE(Kept().value_or("").find("scene Game"), std::string::npos) << "the next run is kept";
    EXPECT_EQ(SetAside(), std::vector<std::string>{cases.back().second}) << "and the unreadable one too";
}

INSTANTIATE_TEST_SUITE_P(Keepers, LastRunKeeping, testing::Values(Keeper::DataFolder, Keeper::PageStorage),
                         KeeperName);

// A page whose storage refuses the run (its quota full) forgets the older one, so that a reload
// never offers it as the last; the session still watches the new one.
TEST(BrowserLastRunTest, ARunTheStorageRefusesStaysInTheSessionAndTheOlderOneIsForgotten) {
    FakeLocalStorage storage;
    std::string failure;
    storage.SetItem(BrowserLastRun::kItem, "the older run", failure);
    // Must follow the SetItem above, since a full storage would refuse the older run as well.
    storage.FillToTheBrim();
    std::vector<std::string> told;
    BrowserLastRun keeper(storage, true, [&](const std::string& line) { told.push_back(line); });
    keeper.Save("the new, longer run");
    std::optional<std::string> text;
    // The storage holds neither run by now, so the text can only come from the keeper itself.
    ASSERT_TRUE(keeper.Read(text, failure));
    EXPECT_EQ(text, "the new, longer run");
    EXPECT_EQ(storage.Raw(BrowserLastRun::kItem), std::nullopt);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(FakeLocalStorage::kQuotaExceeded), std::string::npos) << told[0];
}

}  // namespace
