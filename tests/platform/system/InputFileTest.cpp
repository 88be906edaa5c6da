/*
 * Checks that reading a file either delivers its whole contents or fails with a message naming the
 * path and the reason. The refusals cover folders, pipes, devices, missing files and files over a
 * size cap, and the last test covers how a piece of input is quoted for display.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/InputFile.h"

namespace {

// Gives each test a folder of its own. The process id and the test's name are both part of the
// folder name, so tests running in parallel processes don't remove each other's files.
class InputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("fogstep-inputfile-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(InputFileTest, ReadsARegularFileWhole) {
    std::ofstream(PathOf("script.txt")) << "0.5 swipe up\n1 tap 10 20\n";
    std::string contents, error;
    ASSERT_TRUE(InputFile::Read(PathOf("script.txt"), contents, error)) << error;
    EXPECT_EQ(contents, "0.5 swipe up\n1 tap 10 20\n");
}

TEST_F(InputFileTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
    std::filesystem::create_directory(PathOf("folder"));
    // Nobody ever writes to this pipe, so an ordinary blocking open for reading would wait forever
    // and hang the test instead of failing it.
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string says;
    } cases[] = {
        {PathOf("folder"), "is a directory, expected a regular file"},
        {PathOf("pipe"), "is a pipe, expected a regular file"},
        {"/dev/zero", "is a device, expected a regular file"},
        {PathOf("missing"), "cannot be opened: No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string contents, error;
        EXPECT_FALSE(InputFile::Read(c.path, contents, error)) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(contents.empty());
    }
}

TEST_F(InputFileTest, RefusesAFileOverTheCap) {
    std::ofstream(PathOf("big")) << std::string(101, 'x');
    std::string contents, error;
    EXPECT_FALSE(InputFile::Read(PathOf("big"), contents, error, 100));
    EXPECT_NE(error.find("is 101 bytes, more than the 100 bytes a file may hold"), std::string::npos)
        << error;
    // The cap is inclusive: 101 bytes are refused under a cap of 100 but accepted under a cap of
    // 101.
    EXPECT_TRUE(InputFile::Read(PathOf("big"), contents, error, 101));
}

TEST(InputFileQuote, CutsLongTokensAndEscapesControlBytes) {
    EXPECT_EQ(InputFile::Quote("swipe"), "'swipe'");
    // The four bytes are a, 0x01, a tab and b; both control bytes come out as a backslash, an x
    // and two hex digits.
    EXPECT_EQ(InputFile::Quote(std::string("a\x01\tb", 4)), "'a\\x01\\x09b'");
    EXPECT_EQ(InputFile::Quote(std::string(100, 'z'), 5), "'zzzzz...'");
}

}  // namespace
