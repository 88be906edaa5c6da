/*
 * Starts the game and checks where each run ends up. SceneRun hands a command line, with a script
 * of moves if wanted, to the launcher and reads back the JSON report the run leaves in a temporary
 * folder. Title instead keeps an app in the test process, loads the title screen as one of three
 * run kinds and clicks buttons by name, so its tests can look at the active scene between steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/GameLauncher.h"
#include "app/UiLocator.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "support/TestApp.h"

namespace {

// The Modules, Hex and Prototypes scenes as a person starts them, through the real command line.
struct SceneRun : testing::Test {
    // gtest makes a new fixture for each test, so each gets its own folder, and TearDown deletes
    // it with the scripts and reports inside.
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-ways");
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The data directory, script and report are named after the scene, so one test can run two
    // scenes, as the strip and module comparison does, without one overwriting the other.
    nlohmann::ordered_json Run(const std::string& scene, double seconds, const std::string& moves,
                               const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments = {"--headless",
                                              "--scene",
                                              scene,
                                              "--seconds",
                                              std::to_string(seconds),
                                              "--seed",
                                              "5",
                                              "--data-dir",
                                              (folder / scene).string(),
                                              "--report",
                                              (folder / (scene + ".json")).string()};
        if (!moves.empty()) {
            const std::filesystem::path script = folder / (scene + "-moves.txt");
            std::ofstream(script) << moves;
            arguments.insert(arguments.end(), {"--input", script.string()});
        }
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        EXPECT_EQ(GameLauncher::Run("fogstep", arguments), 0);
        std::ifstream file(folder / (scene + ".json"));
        // With exceptions turned off, a report that isn't valid JSON gives a discarded value here
        // instead of throwing.
        return nlohmann::ordered_json::parse(file, nullptr, false);
    }
};

TEST_F(SceneRun, TheHexCharacterHopsBySwipeAndTheReportTellsWhereItStands) {
    const nlohmann::ordered_json report = Run("Hex", 2.0, "0.5 swipe 0 100\n1.0 swipe 100 -30\n");
    EXPECT_EQ(report["controlled"], (nlohmann::ordered_json{1.5, 0.0, 0.866})) << report["controlled"];
    EXPECT_EQ(report["texts"]["TextInfo"], "Mouse Up");
    EXPECT_NE(report["texts"]["TextControls"].get<std::string>().find("Q and E"), std::string::npos);
    EXPECT_TRUE(report["stitcher"].is_null());
}

TEST_F(SceneRun, ThePrototypesMoverClimbsByKeyAndASwipeLeavesItBe) {
    // The swipe comes after the key and points the other way, so a mover that obeyed it would end
    // somewhere else than the key led it.
    const nlohmann::ordered_json report = Run("Prototypes", 2.0, "0.5 key w\n1.2 swipe 0 -80\n");
    EXPECT_EQ(report["controlled"], (nlohmann::ordered_json{0.0, 0.6, 1.7321})) << report["controlled"];
    EXPECT_NE(report["texts"]["TextControls"].get<std::string>().find("A forward left"), std::string::npos);
}

// The built-in player keeps up on the modules as well as on the generated strip.
TEST_F(SceneRun, TheBuiltInPlayerTravelsAsFarOnModulesAsOnTheStripInAMinute) {
    const nlohmann::ordered_json strip = Run("Game", 60.0, "", {"--autoplay"});
    const nlohmann::ordered_json modules = Run("Modules", 60.0, "", {"--autoplay"});
    // get<int>() throws on null, so the test stops here when the run reported no distance.
    ASSERT_TRUE(modules["distance"].is_number()) << modules;
    // The strip's rows are wide enough to step round its traps and enemies, so both go about as fast.
    EXPECT_GE(modules["distance"].get<int>(), strip["distance"].get<int>() * 9 / 10);
    // The comparison alone would pass if both runs stood still, 0 against 0, so the modules run
    // must also get past 30.
    EXPECT_GT(modules["distance"].get<int>(), 30);
    EXPECT_EQ(modules["dead"], false);
    EXPECT_GE(modules["stitcher"]["loads"].get<int>(), 3) << "modules are a handful of rows long";
    EXPECT_EQ(modules["stitcher"]["active"].size(), 3u);
    EXPECT_TRUE(modules["controlled"].is_null()) << "the real player is no prototype";
    EXPECT_NE(modules["texts"]["TextControls"].get<std::string>().find("Swipe"), std::string::npos);
}

// The title screen of a --dev run, of a plain desktop run and of a phone.
enum class RunKind { Dev, Desktop, Phone };

struct Title {
    TestApp t;
    explicit Title(RunKind kind) {
        // A dev run passes the same two flags as a plain desktop run and differs in developerTools
        // alone. Both settings come before LoadScene, so they are in place when the title screen
        // is built.
        t.app().input().SetRunKind(kind != RunKind::Phone, kind == RunKind::Phone);
        t.app().developerTools = kind == RunKind::Dev;
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        t.app().LoadScene(0);
        t.Step();
    }
    // Press and release fall in separate steps, so the app sees the button down in one frame and
    // up in the next. If the object has no centre, the assertion leaves Click only, and the
    // calling test goes on without a click.
    void Click(const std::string& objectName) {
        const std::optional<Vec2> centre = UiLocator::CentreOf(t.app(), objectName);
        ASSERT_TRUE(centre) << objectName;
        t.app().input().SetPointerPosition(*centre);
        t.app().input().PressMouseButton(0);
        t.Step();
        t.app().input().ReleaseMouseButton(0);
        t.Step();
    }
};

TEST(SceneList, OnlyADevRunOffersTheSandboxScenesOnTheTitleScreen) {
    for (const RunKind kind : {RunKind::Dev, RunKind::Desktop, RunKind::Phone}) {
        Title title(kind);
        for (const char* scene : {"Modules", "Hex", "Prototypes"}) {
            // One comparison checks both directions: a dev run must have the button, the other two
            // must not.
            EXPECT_EQ(UiLocator::CentreOf(title.t.app(), std::string("ButtonScene") + scene).has_value(),
                      kind == RunKind::Dev)
                << scene << " in run kind " << static_cast<int>(kind);
        }
        EXPECT_FALSE(UiLocator::CentreOf(title.t.app(), "ButtonSceneGame")) << "the play button goes there";
        EXPECT_TRUE(UiLocator::CentreOf(title.t.app(), "ButtonPlay"));
    }
}

// The row belongs to the menu: hidden under the opening black cover, it takes no press there.
TEST(SceneList, TheSandboxButtonsWaitForTheMenuToShowAndThenLeadToTheirScene) {
    Title title(RunKind::Dev);
    title.Click("ButtonSceneHex");
    // The wait gives a wrongly accepted press time to change the scene, and the menu time to come
    // up before the second click.
    title.t.Step(4 * 60);
    EXPECT_EQ(title.t.app().ActiveSceneName(), "MainMenu");
    title.Click("ButtonSceneHex");
    // The main menu's fade carries the player there.
    title.t.Step(4 * 60);
    EXPECT_EQ(title.t.app().ActiveSceneName(), "Hex");
}

// Every sandbox scene leads back to the menu by its Back button and by Esc, and the menu then runs.
TEST(SandboxScenes, BackAndEscLeadToARunningMainMenu) {
    for (const char* scene : {"Modules", "Hex", "Prototypes"}) {
        for (const bool byKey : {false, true}) {
            // A fresh app for each scene and way back keeps the state one case leaves from
            // reaching the next.
            Title title(RunKind::Dev);
            title.t.app().LoadScene(scene);
            title.t.Step(30);
            ASSERT_EQ(title.t.app().ActiveSceneName(), scene);
            if (byKey) {
                title.t.app().input().PressKey(KeyCode::Escape);
                title.t.Step();
                title.t.app().input().ReleaseKey(KeyCode::Escape);
            } else {
                title.Click("ButtonBack");
            }
            title.t.Step();
            EXPECT_EQ(title.t.app().ActiveSceneName(), "MainMenu")
                << scene << (byKey ? " by Esc" : " by Back");
            EXPECT_EQ(title.t.app().time().TimeScale(), 1.0f) << scene << " left the menu frozen";
        }
    }
}

}  // namespace
