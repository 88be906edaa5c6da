/*
 * Checks the scenes besides the main game in two ways. SceneRun launches the whole program with
 * command line arguments, lets it play a script of moves or play by itself, and judges the run by
 * the JSON report it writes. Title instead builds the title screen in the test's own process and
 * looks for the buttons that a development run and a phone are offered.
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
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-ways");
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs one scene to its end and returns its report. The data folder, report and script are
    // named after the scene, so two scenes can run in one test, while a second run of the same
    // scene would share the first one's data and overwrite its report.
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
            // The stream is a temporary that closes at the end of this statement, so the script is
            // complete on disk before the game opens it.
            std::ofstream(script) << moves;
            arguments.insert(arguments.end(), {"--input", script.string()});
        }
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        EXPECT_EQ(GameLauncher::Run("fogstep", arguments), 0);
        std::ifstream file(folder / (scene + ".json"));
        // With exceptions turned off here, a missing or malformed report comes back as a discarded
        // value instead of throwing.
        return nlohmann::ordered_json::parse(file, nullptr, false);
    }
};

TEST_F(SceneRun, TheHexCharacterHopsBySwipeAndTheReportTellsWhereItStands) {
    // The last swipe comes at 1.0 s of a 2 s run, which leaves the hop time to finish before the
    // position is reported.
    const nlohmann::ordered_json report = Run("Hex", 2.0, "0.5 swipe 0 100\n1.0 swipe 100 -30\n");
    EXPECT_EQ(report["controlled"], (nlohmann::ordered_json{1.5, 0.0, 0.866})) << report["controlled"];
    EXPECT_EQ(report["texts"]["TextInfo"], "Mouse Up");
    EXPECT_NE(report["texts"]["TextControls"].get<std::string>().find("Q and E"), std::string::npos);
    EXPECT_TRUE(report["stitcher"].is_null());
}

TEST_F(SceneRun, ThePrototypesMoverClimbsByKeyAndASwipeLeavesItBe) {
    // The expected position is the one reached by the key, so a move caused by the later swipe
    // would show as a difference.
    const nlohmann::ordered_json report = Run("Prototypes", 2.0, "0.5 key w\n1.2 swipe 0 -80\n");
    EXPECT_EQ(report["controlled"], (nlohmann::ordered_json{0.0, 0.6, 1.7321})) << report["controlled"];
    EXPECT_NE(report["texts"]["TextControls"].get<std::string>().find("A forward left"), std::string::npos);
}

// The built-in player keeps up on the modules as well as on the generated strip.
TEST_F(SceneRun, TheBuiltInPlayerTravelsAsFarOnModulesAsOnTheStripInAMinute) {
    // Both runs use the same seed. The modules must reach nine tenths of the strip's distance in
    // whole numbers: a strip run of 57 asks for 51.
    const nlohmann::ordered_json strip = Run("Game", 60.0, "", {"--autoplay"});
    const nlohmann::ordered_json modules = Run("Modules", 60.0, "", {"--autoplay"});
    // Stops here if there is no number, since reading an integer from a null value would throw.
    ASSERT_TRUE(modules["distance"].is_number()) << modules;
    // The strip's rows are wide enough to step round its traps and enemies, so both go about as fast.
    EXPECT_GE(modules["distance"].get<int>(), strip["distance"].get<int>() * 9 / 10);
    // The ratio alone would also hold if neither run got anywhere, as 0 is at least 0.
    EXPECT_GT(modules["distance"].get<int>(), 30);
    EXPECT_EQ(modules["dead"], false);
    EXPECT_GE(modules["stitcher"]["loads"].get<int>(), 3) << "modules are a handful of rows long";
    EXPECT_EQ(modules["stitcher"]["active"].size(), 3u);
    EXPECT_TRUE(modules["controlled"].is_null()) << "the real player is no prototype";
    EXPECT_NE(modules["texts"]["TextControls"].get<std::string>().find("Swipe"), std::string::npos);
}

// The title screen as a development run and a phone show it.
struct Title {
    TestApp t;
    explicit Title(bool phone) {
        // The kind of run is set before the scene loads, because the title screen's buttons depend
        // on it.
        t.app().input().SetRunKind(!phone, phone);
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        t.app().LoadScene(0);
        t.Step();
    }
};

TEST(SceneList, ADevelopmentRunOffersTheOtherScenesOnTheTitleScreen) {
    Title title(false);
    for (const char* scene : {"Modules", "Hex", "Prototypes"}) {
        EXPECT_TRUE(UiLocator::CentreOf(title.t.app(), std::string("ButtonScene") + scene)) << scene;
    }
    EXPECT_FALSE(UiLocator::CentreOf(title.t.app(), "ButtonSceneGame")) << "the play button goes there";
    const std::optional<Vec2> hex = UiLocator::CentreOf(title.t.app(), "ButtonSceneHex");
    ASSERT_TRUE(hex);
    title.t.app().input().SetPointerPosition(*hex);
    title.t.app().input().PressMouseButton(0);
    title.t.Step();
    // Released only after a frame with the button down, so that press and release fall in
    // different frames; the first step below takes in the release.
    title.t.app().input().ReleaseMouseButton(0);
    // The main menu's fade carries the player there.
    title.t.Step(4 * 60);
    EXPECT_EQ(title.t.app().ActiveSceneName(), "Hex");
}

TEST(SceneList, APhoneShowsOnlyTheGamesOwnTitleScreen) {
    Title title(true);
    EXPECT_FALSE(UiLocator::CentreOf(title.t.app(), "ButtonSceneHex"));
    // Shows that the title screen did load, so the missing button above is not just an empty
    // scene.
    EXPECT_TRUE(UiLocator::CentreOf(title.t.app(), "ButtonPlay"));
}

}  // namespace
