/*
 * Checks where the program looks for its assets: first beside itself, then in the installed layout
 * one level up, and last in the source tree. One test builds small temporary trees and asks the
 * lookup directly, and another resolves a single file from the test program's own place in the
 * build tree. The last one starts the real binary from an imitated installation and judges it from
 * outside, by its exit status and by what it wrote to its log.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/AssetDirectory.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceAssets = fs::path(FOGSTEP_SOURCE_DIR) / "assets";

TEST(AssetDirectory, TakesTheFirstFolderBesideOrAboveTheProgramElseTheSourceTree) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;
        std::vector<const char*> files;
        fs::path expected;  // Below the test's root; empty for the source tree.
    };
    const std::vector<Case> cases = {
        {"beside the program", {"bin/assets"}, {}, "bin/assets"},
        {"in an installed tree", {"share/fogstep/assets"}, {}, "share/fogstep/assets"},
        {"beside wins over installed", {"bin/assets", "share/fogstep/assets"}, {}, "bin/assets"},
        {"neither", {}, {}, {}},
        {"a file named assets is no folder", {}, {"bin/assets"}, {}},
    };
    for (const Case& c : cases) {
        const fs::path root = TestApp::MakeTempDirectory("fogstep-assets");
        fs::create_directories(root / "bin");
        for (const char* folder : c.folders) fs::create_directories(root / folder);
        for (const char* file : c.files) std::ofstream(root / file) << "not a folder";

        // The lookup is given the program's folder, not the program itself, so
        // "share/fogstep/assets" is found by going up from "bin" to the root and down again.
        const fs::path found = AssetDirectory::For(root / "bin");
        EXPECT_EQ(found, c.expected.empty() ? kSourceAssets : root / c.expected) << c.name;
        fs::remove_all(root);
    }
    EXPECT_EQ(AssetDirectory::For({}), kSourceAssets) << "a program whose folder is unknown";
}

TEST(AssetDirectory, ARunFromTheBuildTreeReadsTheSourceTreesFiles) {
    EXPECT_EQ(AssetDirectory::File("story/events.json"), (kSourceAssets / "story/events.json").string());
}

// An installed copy of the program plays with the content installed beside it: its own (here
// broken) story catalogue is the one it reads, beside the shipped numbers every launch needs.
TEST(AssetDirectory, AnInstalledProgramReadsTheInstalledContent) {
    const fs::path root = TestApp::MakeTempDirectory("fogstep-installed");
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/fogstep/assets/story");
    // The array and the object are never closed, so parsing must fail. That failure names the file
    // in the log, which shows which copy was read.
    std::ofstream(root / "share/fogstep/assets/story/events.json") << "{\"events\": [";
    fs::copy_file(kSourceAssets / "tuning.json", root / "share/fogstep/assets/tuning.json");
    std::error_code linkError;
    // A hard link avoids copying the binary but can't cross file systems, and the temporary folder
    // may be on another one; the copy covers that case.
    fs::create_hard_link(FOGSTEP_BINARY, root / "bin/fogstep", linkError);
    if (linkError) fs::copy_file(FOGSTEP_BINARY, root / "bin/fogstep");

    const fs::path log = root / "log.txt";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout 60 " + (root / "bin/fogstep").string() +
                                " --headless --scene Game --skip-intro --frames 2 --data-dir " +
                                (root / "data").string() + " >" + log.string() + " 2>&1";
    // The result is a wait status, so it has to be unpacked before it can be compared. A run that
    // hangs is ended by timeout, which exits with 124 and so fails the check for 0.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream read(log);
    const std::string text((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find((root / "share/fogstep/assets/story/events.json").string()), std::string::npos)
        << text;
    EXPECT_NE(text.find("the story events are off"), std::string::npos) << text;
    fs::remove_all(root);
}

}  // namespace
