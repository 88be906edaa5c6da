/*
 * Plays the game twice as a separate process on the same data directory and checks that settings
 * changed in the first run turn up in the second. A timed input script steers the first run
 * through the menu and quits it; the second gets no script and only reports the settings it
 * started with. Results come from the JSON report files, while the captured output is kept for the
 * failure messages.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestApp.h"

namespace {

// The real game binary, headless, on one data directory shared by both runs.
int RunGame(const std::string& arguments, const std::filesystem::path& log) {
    // If the limit of 120 s runs out, timeout itself returns a non-zero status, so a stuck game
    // fails the status check instead of blocking the suite.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout -k 10 120 " +
                                std::string(FOGSTEP_BINARY) + " --headless " + arguments + " >" +
                                log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // A command that did not exit normally has no exit code; -1 stands for that and matches no
    // expected status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoredSettings, VolumeAndQualityChosenInTheMenuSurviveARestart) {
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-settings");
    const std::string data = " --data-dir " + (folder / "data").string();
    const std::filesystem::path script = folder / "settings.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game reads it.
    std::ofstream(script) << "2.2 click ButtonSettings\n"
                             "3.4 click SliderVolume\n"
                             "3.7 click DropdownQuality\n"
                             "4.0 click Item 2: High\n"
                             "4.3 click ButtonBack\n"
                             "5.5 click ButtonQuit\n";
    // Quit ends the run long before its 60 s are up, with status 0.
    const std::filesystem::path first = folder / "first.json";
    ASSERT_EQ(RunGame("--seconds 60 --input " + script.string() + " --report " + first.string() + data,
                      folder / "first.txt"),
              0)
        << "see " << (folder / "first.txt");
    std::ifstream firstFile(first);
    // With exceptions turned off, a missing or broken report parses to a discarded value, which
    // the is_object check catches before a key is read.
    const nlohmann::json quit = nlohmann::json::parse(firstFile, nullptr, false);
    ASSERT_TRUE(quit.is_object());
    EXPECT_LT(quit["seconds"].get<double>(), 6.0) << "Quit ended the program";

    const std::filesystem::path second = folder / "second.json";
    ASSERT_EQ(RunGame("--seconds 1 --report " + second.string() + data, folder / "second.txt"), 0)
        << "see " << (folder / "second.txt");
    std::ifstream secondFile(second);
    const nlohmann::json restarted = nlohmann::json::parse(secondFile, nullptr, false);
    ASSERT_TRUE(restarted.is_object());
    EXPECT_NEAR(restarted["storedVolume"].get<double>(), -10.0, 0.5) << "half way up the track";
    EXPECT_EQ(restarted["storedQuality"], 2);
    EXPECT_EQ(restarted["quality"], "High") << "the menu applied the stored level";
    EXPECT_EQ(restarted["targetFrameRate"], 120);
    std::filesystem::remove_all(folder);
}

}  // namespace
