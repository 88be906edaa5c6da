/*
 * Runs GameLauncher::Run with different command lines and front-end callbacks, then checks the
 * returned status, the JSON report on disk and whether the callback was called. The session
 * travels by unique_ptr from the launcher into the callback, which may store it or finish it on
 * the spot. The report appears only once the run ends, so the tests read it after Finish or after
 * Run has returned.
 */
#include "app/GameLauncher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "support/TestApp.h"

namespace {

struct WindowedRun : testing::Test {
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-launcher");
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path report = folder / "report.json";
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Arguments() const {
        return {"--scene",  "Game",         "--skip-intro", "--seed",
                "7",        "--autoplay",   "--data-dir",   (folder / "data").string(),
                "--report", report.string()};
    }
    // Parses with exceptions off: a missing or malformed file gives a discarded value, for which
    // is_object() is false, so check that before reading fields.
    nlohmann::json ReadReport() const {
        std::ifstream file(report);
        return nlohmann::json::parse(file, nullptr, false);
    }
};

// The browser's front end keeps the session and plays it after the launcher, and main, have
// returned; the run must need nothing from their frames.
TEST_F(WindowedRun, AFrontEndCanKeepTheSessionAndFinishItAfterTheLauncherReturns) {
    std::unique_ptr<GameSession> kept;
    const int status = GameLauncher::Run("fogstep", Arguments(), [&](std::unique_ptr<GameSession> session) {
        kept = std::move(session);
        return 0;
    });
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(kept);
    ASSERT_NE(kept->app().activeScene(), nullptr);
    EXPECT_EQ(kept->app().activeScene()->name(), "Game") << "the first scene is loaded before the hand-over";
    EXPECT_FALSE(std::filesystem::exists(report)) << "nothing is reported before the run ends";

    // The runner and its input hook refer to the kept session, so kept must outlive them. Finish
    // is given the runner's frame count, which is where the 600 in the report comes from.
    HeadlessRunner runner(kept->app());
    runner.SetInputScript([&](Input&, long long, double seconds) { kept->FeedInputs(seconds); });
    runner.Step(600);
    EXPECT_EQ(kept->Finish(0, runner.Frames(), runner.Seconds()), 0);
    const nlohmann::json written = ReadReport();
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["frames"], 600);
    EXPECT_GT(written["distance"].get<int>(), 0) << "the built-in player was fed through the session";
}

TEST_F(WindowedRun, TheFrontEndsStatusIsTheRunsAndAProgramWithoutOneRefusesTheWindow) {
    EXPECT_EQ(
        GameLauncher::Run("fogstep", Arguments(),
                          [](std::unique_ptr<GameSession> session) { return session->Finish(3, 0, 0.0); }),
        3);
    EXPECT_TRUE(ReadReport().is_object());
    // Clears the first run's report, so the file found below can only come from the refused run.
    std::filesystem::remove(report);
    EXPECT_EQ(GameLauncher::Run("fogstep", Arguments()), 1);
    EXPECT_TRUE(ReadReport().is_object()) << "a refused window still reports";
}

TEST_F(WindowedRun, NoFrontEndIsAskedWhenTheCommandLineIsAllThereIsToDo) {
    bool asked = false;
    // The comma expression sets the flag and returns 0. The flag is not reset between runs, so one
    // check at the end covers all three.
    const auto frontEnd = [&](std::unique_ptr<GameSession>) { return asked = true, 0; };
    EXPECT_EQ(GameLauncher::Run("fogstep", {"--fly"}, frontEnd), 2);
    EXPECT_EQ(GameLauncher::Run("fogstep", {"--scene", "Nowhere"}, frontEnd), 2);
    EXPECT_EQ(GameLauncher::Run("fogstep", {"--version"}, frontEnd), 0);
    EXPECT_FALSE(asked);
}

}  // namespace
