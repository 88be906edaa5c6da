/*
 * Runs the game on data directories where saving fails, or works, and compares what it says on
 * standard error with the store section of its JSON report. RunGame merges both output streams
 * into one pipe and separates them again by the program-name prefix on the error lines. Each test
 * gets its own temporary folder, which it prepares before the run and which is removed afterwards.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "platform/system/DebugLog.h"
#include "support/TestApp.h"

namespace fs = std::filesystem;

namespace {

struct GameOutput {
    // Stays -1 when the pipe could not be opened or the command did not exit normally, so a check
    // for status 0 fails in those cases.
    int status = -1;
    std::vector<std::string> errorLines;  // the game's own lines on standard error
    nlohmann::json report;
};

// The real game binary, headless, its report on standard output and its standard error beside it.
// `limits` runs in the shell first, so that the game can be started under a file-size limit as on a
// disk with no room left; pipes are not files, so the output still arrives.
GameOutput RunGame(const fs::path& dataDirectory, const std::string& limits = "") {
    const std::string binary = FOGSTEP_BINARY;
    // The inner shell receives the binary as $0 and the data directory as $1, so it does not parse
    // either path as part of its script. exec puts the game in that shell's place: limits set just
    // before still hold for it, and its exit status is the one that comes back.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 sh -c '" + limits + " exec \"$0\" --headless" +
                                " --scene Game --frames 5 --data-dir \"$1\" --report -' '" + binary + "' '" +
                                dataDirectory.string() + "' 2>&1";
    GameOutput run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string reportText;
    char buffer[4096];
    // The pipe is read to its end before pclose, which waits for the command; a game blocked on a
    // full pipe would otherwise never finish.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        const std::string line(buffer);
        if (line.starts_with(binary + ": ")) {
            // Drops the prefix, its colon and space, and the newline at the end. With the binary
            // "game", the line "game: no\n" has 9 characters, so 9 - 4 - 3 = 2 are taken from
            // position 6, giving "no".
            run.errorLines.push_back(line.substr(binary.size() + 2, line.size() - binary.size() - 3));
        } else {
            reportText += line;
        }
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Text that is not valid JSON gives a discarded value instead of an exception, so a test must
    // check is_object before it looks up keys.
    run.report = nlohmann::json::parse(reportText, nullptr, false);
    return run;
}

struct UnsavedProgress : testing::Test {
    fs::path folder = TestApp::MakeTempDirectory("fogstep-unsaved");
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(UnsavedProgress, EveryRunSaysWhereAndWhyOnStandardErrorAndInTheReport) {
    // A regular file stands where a parent directory is needed, so nothing can be created beneath
    // it.
    std::ofstream(folder / "a file") << "in the way";
    // Here the data directory itself is fine, but a directory already has the database file's
    // name.
    fs::create_directories(folder / "taken" / "settings.db");
    struct Case {
        fs::path dataDirectory;
        const char* reason;
    };
    const Case cases[] = {
        {folder / "a file" / "fogstep", "Not a directory"},
        {folder / "taken", "is a directory, expected a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDirectory.string());
        const GameOutput run = RunGame(c.dataDirectory);
        EXPECT_EQ(run.status, 0) << "the game is still played";
        // Exactly one line is required, so a repeated message fails too; the assertion also guards
        // the errorLines[0] lookups below.
        ASSERT_EQ(run.errorLines.size(), 1u);
        const std::string path = (c.dataDirectory / "settings.db").string();
        EXPECT_TRUE(run.errorLines[0].starts_with("Progress is not being saved to '" + path + "': "))
            << run.errorLines[0];
        EXPECT_NE(run.errorLines[0].find(c.reason), std::string::npos) << run.errorLines[0];
        ASSERT_TRUE(run.report.is_object());
        EXPECT_EQ(run.report["store"]["state"], "memory");
        EXPECT_EQ(run.report["store"]["path"], path);
        EXPECT_NE(run.report["store"]["problem"].get<std::string>().find(c.reason), std::string::npos);
    }
}

TEST_F(UnsavedProgress, UnderAFileSizeLimitTheGameRunsAndShowsTheBankedGold) {
    {
        // The inner block ends the store's life before the game opens the same folder. The log is
        // declared first, so it is destroyed after the store that was given it.
        DebugLog log;
        SqliteStore store;
        ASSERT_TRUE(store.Open(folder.string(), log));
        store.SetInt("gold", 40);
    }
    // With a limit of 0 no regular file can be extended, yet the 40 gold written above can still
    // be read. The expected state is therefore "read-only" and not "memory" as in the test before.
    const GameOutput run = RunGame(folder, "ulimit -f 0;");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.errorLines.size(), 1u);
    EXPECT_NE(run.errorLines[0].find((folder / "settings.db").string()), std::string::npos)
        << run.errorLines[0];
    EXPECT_EQ(run.errorLines[0].find("write-ahead log"), std::string::npos)
        << "the log the failed open left holds nothing newer: " << run.errorLines[0];
    ASSERT_TRUE(run.report.is_object());
    EXPECT_EQ(run.report["store"]["state"], "read-only");
    EXPECT_EQ(run.report["bankedGold"], 40);
}

TEST_F(UnsavedProgress, SavingRunsSayNothing) {
    const GameOutput run = RunGame(folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.empty());
    ASSERT_TRUE(run.report.is_object());
    // The whole section is compared at once, so an additional key fails as well as a wrong value,
    // and "problem" must be present and null.
    EXPECT_EQ(run.report["store"], nlohmann::json({{"state", "saving"},
                                                   {"path", (folder / "settings.db").string()},
                                                   {"problem", nullptr},
                                                   {"unbankedGold", 0}}));
}

}  // namespace
