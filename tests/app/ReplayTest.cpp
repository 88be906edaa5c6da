#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Version.h"
#include "app/GameLauncher.h"
#include "frontend/StoreKeys.h"
#include "platform/store/LastRunFile.h"
#include "platform/system/Application.h"
#include "support/TestApp.h"

namespace {

// Launches of the real program, headless: one plays and records, the next plays the recording.
struct Replays : testing::Test {
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-replay");
    std::filesystem::path recording = folder / "run.txt";
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Data(const std::string& name) const { return (folder / name).string(); }
    std::string Report(const std::string& name) const { return (folder / (name + ".json")).string(); }

    int Launch(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "--headless");
        return GameLauncher::Run("fogstep", arguments);
    }
    // A report without what differs between two data folders: where the store lies.
    static nlohmann::json Read(const std::string& path) {
        std::ifstream file(path);
        nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
        if (report.contains("store")) report["store"].erase("path");
        return report;
    }
    static std::string Text(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }
};

// The built-in player presses and holds, swipes from where it stands and taps the story's buttons:
// its recording, played back with nobody at the controls, must make the very same run.
TEST_F(Replays, ARecordedRunPlaysBackToTheSameReportAndIsKeptAsTheLastRun) {
    ASSERT_EQ(
        Launch({"--scene", "Game", "--skip-intro", "--autoplay", "--seed", "3", "--frames", "600",
                "--data-dir", Data("played"), "--record", recording.string(), "--report", Report("played")}),
        0);
    const std::string recorded = Text(recording);
    EXPECT_NE(recorded.find("version " FOGSTEP_VERSION "\nseed 3\nscene Game\n"), std::string::npos)
        << recorded;
    EXPECT_NE(recorded.find(" swipe "), std::string::npos);
    EXPECT_EQ(Text(folder / "played" / LastRunFile::kFileName), recorded)
        << "the run is kept in the data folder";

    ASSERT_EQ(Launch({"--frames", "600", "--data-dir", Data("replayed"), "--input", recording.string(),
                      "--report", Report("replayed")}),
              0);
    const nlohmann::json played = Read(Report("played"));
    EXPECT_GT(played["distance"].get<int>(), 3);
    EXPECT_EQ(Read(Report("replayed")), played);
}

// A frame clock that wanders, as a window's does, is written frame by frame and followed.
TEST_F(Replays, ARunOnAnUnevenClockReplaysFrameByFrame) {
    std::string script =
        "version " FOGSTEP_VERSION "\nseed 5\nscene Game\nintro skip\nclock 0 1\nlength 240\n";
    for (int line = 0; line < 8; ++line) {
        script += "steps";
        for (int i = 0; i < 30; ++i) script += (i % 3 == 0) ? " 0.025" : " 0.0125";
        script += "\n";
    }
    script += "0.5 swipe 0 150 from 270 480 until 0.6\n1.4 key w\n2.2 swipe 0 150 until 2.3\n";
    Write(recording, script);
    for (const char* run : {"first", "second"}) {
        ASSERT_EQ(
            Launch({"--frames", "240", "--data-dir", Data(run), "--input", recording.string(), "--record",
                    (folder / (std::string(run) + ".txt")).string(), "--report", Report(run)}),
            0);
    }
    const nlohmann::json first = Read(Report("first"));
    EXPECT_EQ(first["seconds"].get<double>(), 4.0) << "240 frames at 1/60 s each as the runner counts them";
    EXPECT_GE(first["distance"].get<int>(), 2);
    EXPECT_EQ(Read(Report("second")), first);
    const std::string again = Text(folder / "first.txt");
    EXPECT_NE(again.find("steps 0.025 0.0125 0.0125 0.025"), std::string::npos) << again.substr(0, 400);
}

// A pad's Start pauses and a held Shift turns Tab back round the pause panel: the recording keeps
// both, so the replay pauses on the same frame and ends on the same focus.
TEST_F(Replays, APadsButtonsAndHeldKeysReplayAsTheyWerePlayed) {
    Write(folder / "play.txt", "0.5 pad start\n0.8 key tab\n0.9 key shift until 1.2\n1.0 key tab\n");
    ASSERT_EQ(Launch({"--scene", "Game", "--skip-intro", "--seed", "3", "--frames", "90", "--data-dir",
                      Data("played"), "--input", (folder / "play.txt").string(), "--record",
                      recording.string(), "--report", Report("played")}),
              0);
    const std::string recorded = Text(recording);
    EXPECT_NE(recorded.find(" pad start until "), std::string::npos) << recorded;
    EXPECT_NE(recorded.find(" key shift until 1.2"), std::string::npos) << recorded;
    ASSERT_EQ(Launch({"--frames", "90", "--data-dir", Data("replayed"), "--input", recording.string(),
                      "--report", Report("replayed")}),
              0);
    const nlohmann::json played = Read(Report("played"));
    EXPECT_EQ(played["timeScale"], 0.0);
    EXPECT_EQ(Read(Report("replayed")), played);
}

// The recording names its window, so a tap on the pause button in 540x960 lands on it in 270x480.
TEST_F(Replays, ATapReplaysAtTheSamePlaceInAWindowOfAnotherSize) {
    Write(folder / "play.txt", "0.5 tap 495 915\n");
    ASSERT_EQ(Launch({"--scene", "Game", "--skip-intro", "--seed", "3", "--frames", "60", "--data-dir",
                      Data("played"), "--input", (folder / "play.txt").string(), "--record",
                      recording.string(), "--report", Report("played")}),
              0);
    EXPECT_NE(Text(recording).find("\nwindow 540 960\n"), std::string::npos) << Text(recording);
    ASSERT_EQ(Launch({"--window", "270x480", "--frames", "60", "--data-dir", Data("small"), "--input",
                      recording.string(), "--report", Report("small")}),
              0);
    const nlohmann::json played = Read(Report("played"));
    const nlohmann::json small = Read(Report("small"));
    ASSERT_EQ(played["panels"]["PanelPause"], true);
    EXPECT_EQ(small["panels"], played["panels"]);
    EXPECT_EQ(small["timeScale"], played["timeScale"]);
}

// A recording that would drift is refused on the command line with the usage errors' status.
TEST_F(Replays, ARecordingOfAnotherVersionOrFrameTimeIsRefused) {
    Write(recording,
          "version 0.0.1-old\nseed 1\nscene Game\nintro skip\nclock 0 1\nlength 60\ndt 0.016666668\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Launch({"--frames", "1", "--data-dir", Data("old"), "--input", recording.string()}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("This replay was recorded by version 0.0.1-old"),
              std::string::npos);

    Write(recording,
          "version " FOGSTEP_VERSION "\nseed 1\nscene Game\nintro skip\nlength 60\ndt 0.016666668\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        Launch({"--frames", "1", "--dt", "0.02", "--data-dir", Data("dt"), "--input", recording.string()}),
        2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("This replay was recorded at another frame time"),
              std::string::npos);
}

// "Watch replay" on the menu plays the last run in the game's scene, with the person's own input
// kept out of it, then the menu comes back.
TEST_F(Replays, WatchingTheLastRunFromTheMenuPlaysItAndComesBack) {
    ASSERT_EQ(Launch({"--scene", "Game", "--skip-intro", "--autoplay", "--seed", "3", "--frames", "120",
                      "--data-dir", Data("data")}),
              0);
    Write(folder / "watch.txt", "2.5 click ButtonWatchReplay\n");
    for (auto [frames, name] : {std::pair{"250", "watching"}, std::pair{"520", "after"}}) {
        ASSERT_EQ(Launch({"--scene", "MainMenu", "--frames", frames, "--data-dir", Data("data"), "--input",
                          (folder / "watch.txt").string(), "--report", Report(name)}),
                  0);
    }
    const nlohmann::json watching = Read(Report("watching"));
    EXPECT_EQ(watching["scene"], "Game");
    EXPECT_EQ(watching["texts"]["TextReplay"], "Replay");
    EXPECT_EQ(Read(Report("after"))["scene"], "MainMenu")
        << "120 frames and the time to see their end, then the menu";
}

TEST(ReplayStoreTest, AReplayReadsTheStoredValuesAndWritesNone) {
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-replay-store");
    {
        Application::Options options;
        options.dataDirectory = folder.string();
        options.bankedKey = StoreKeys::kGold;
        Application app(options);
        app.store().SetInt(StoreKeys::kGold, 40);
        app.BeginReplay();
        EXPECT_EQ(app.store().GetInt(StoreKeys::kGold, 0), 40);
        EXPECT_EQ(app.store().AddInt(StoreKeys::kGold, 25), 65) << "the replay's own run sees its bank";
        app.store().SetFloat(StoreKeys::kVolume, -20.0f);
        app.EndReplay();
        EXPECT_EQ(app.store().GetInt(StoreKeys::kGold, 0), 40);
        EXPECT_FALSE(app.store().HasKey(StoreKeys::kVolume));
    }
    Application::Options options;
    options.dataDirectory = folder.string();
    options.bankedKey = StoreKeys::kGold;
    Application reopened(options);
    EXPECT_EQ(reopened.store().GetInt(StoreKeys::kGold, 0), 40) << "nothing of the replay reached the file";
    std::filesystem::remove_all(folder);
}

}  // namespace
