/*
 * Checks which font file ends up in use when the requested one is good, missing, broken or not a
 * regular file, and what the user is told about it. A load returns the path it used, or an empty
 * string if neither choice worked. The fixture keeps the face and both messages, which
 * LoadOrFallBack fills in, so the tests can inspect them after the call.
 */
#include "desktop/FontFace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/TestApp.h"

namespace {

struct FontChoice : testing::Test {
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-font");
    void TearDown() override { std::filesystem::remove_all(folder); }

    FontFace face;
    std::string notice;
    std::string error;
    std::string Choose(const std::filesystem::path& requested, const std::string& fallback) {
        return face.LoadOrFallBack(requested.string(), fallback, notice, error);
    }
};

TEST_F(FontChoice, AFontThatLoadsIsUsedWithoutANotice) {
    // The default font belongs to the machine and not to the test, so its absence skips the test
    // and does not fail it.
    if (!std::filesystem::exists(FontFace::kDefaultPath)) GTEST_SKIP() << "the default font is not installed";
    // The fallback path does not exist, so the test can pass only through the requested font.
    EXPECT_EQ(Choose(FontFace::kDefaultPath, "/nowhere/fallback.ttf"), FontFace::kDefaultPath);
    EXPECT_TRUE(face.Loaded());
    EXPECT_EQ(notice, "");
}

TEST_F(FontChoice, AMissingOrBrokenFontGivesWayToTheFallbackWithANotice) {
    if (!std::filesystem::exists(FontFace::kDefaultPath)) GTEST_SKIP() << "the default font is not installed";
    std::ofstream(folder / "broken.ttf") << "not a font";
    const std::filesystem::path pipe = folder / "font.fifo";
    // An ordinary blocking open of a pipe with no writer would wait for one, so a loader that
    // simply opened this file would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path requested;
        std::string why;
    };
    for (const Case& c : {Case{folder / "missing.ttf", "cannot be opened: No such file or directory"},
                          Case{folder / "broken.ttf", "is not a TrueType font"},
                          Case{pipe, "is a pipe, expected a regular file"}}) {
        SCOPED_TRACE(c.requested);
        // The string is shared by all the cases; clearing it keeps an earlier notice from being
        // taken for the current one.
        notice.clear();
        EXPECT_EQ(Choose(c.requested, FontFace::kDefaultPath), FontFace::kDefaultPath);
        EXPECT_TRUE(face.Loaded());
        EXPECT_EQ(notice, "the UI font '" + c.requested.string() + "' " + c.why + "; using " +
                              FontFace::kDefaultPath + " instead");
    }
}

TEST_F(FontChoice, NoFontAtAllIsAnErrorThatSaysHowToGiveOne) {
    // With both files missing, the error has to name each of them with its own reason, the
    // requested one first.
    EXPECT_EQ(Choose(folder / "missing.ttf", (folder / "gone.ttf").string()), "");
    EXPECT_FALSE(face.Loaded());
    EXPECT_EQ(error, "no UI font could be loaded ('" + (folder / "missing.ttf").string() +
                         "' cannot be opened: No such file or directory; '" + (folder / "gone.ttf").string() +
                         "' cannot be opened: No such file or directory); give one with --font PATH or "
                         "FOGSTEP_FONT");
}

}  // namespace
