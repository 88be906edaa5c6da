/*
 * Starts the game with a real window inside a virtual X display and judges it from outside, by its
 * exit status, its screenshot and its printed log. Tests first ask WhyNoWindow and skip themselves
 * where the build or the machine cannot show a window. The picture tests measure pixels of a saved
 * PNG, and the others search the log for expected wording. One test goes without the virtual
 * display on purpose, to see how the game fails when there is none.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/RgbPicture.h"
#include "support/TestApp.h"

namespace {

#ifdef FOGSTEP_HAS_DESKTOP
constexpr bool kBuiltWithWindow = true;
#else
constexpr bool kBuiltWithWindow = false;
#endif

// Empty when the game can open a window here (in a virtual display, unless the test goes
// without one); otherwise why it cannot.
std::string WhyNoWindow(bool inVirtualDisplay = true) {
    if (!kBuiltWithWindow) return "this build has no window";
    // command -v succeeds only if the shell can find the program, so a machine without it skips
    // the tests instead of failing them.
    if (inVirtualDisplay && std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        return "xvfb-run is not installed";
    // An empty string means there is no obstacle; callers skip on anything else and show the text
    // as the reason.
    return {};
}

// Runs the real game binary in a virtual X display; the timeouts keep a stuck run from hanging
// the suite.
int RunWindowed(const std::string& arguments, const std::filesystem::path& log) {
    // The -a option lets xvfb-run pick a free display number, so a display already in use does not
    // get in the way. The virtual screen must be larger than the windows asked for; the tallest
    // here is 540x960.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 timeout -k 10 120 xvfb-run -a -s '-screen 0 1280x1024x24' " +
        std::string(FOGSTEP_BINARY) + " " + arguments + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowSmoke, GameSceneDrawsSomethingWorthLookingAt) {
    if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-window");
    const std::filesystem::path shot = folder / "shot.png";
    // The fixed seed and the fixed moment of the shot keep the picture comparable between runs.
    const std::string arguments = "--window 270x480 --scene Game --seed 3 --seconds 30 --screenshot " +
                                  shot.string() + " --at 1.5 --quit-after --data-dir " +
                                  (folder / "data").string();
    const int status = RunWindowed(arguments, folder / "log.txt");
    ASSERT_EQ(status, 0) << "see " << (folder / "log.txt");

    const RgbPicture picture = RgbPicture::Load(shot.string());
    ASSERT_FALSE(picture.pixels.empty()) << "the screenshot is a readable PNG";
    EXPECT_EQ(picture.width, 270);
    EXPECT_EQ(picture.height, 480);
    std::set<int> colours;
    // Three bytes make one pixel; the i + 2 bound keeps p[2] inside the buffer even if its length
    // is not a multiple of three.
    for (size_t i = 0; i + 2 < picture.pixels.size(); i += 3) {
        const unsigned char* p = picture.pixels.data() + i;
        // Keeps the top five bits of each channel, so slight shading differences do not count as
        // new colours. The pixel (255, 128, 8) becomes 31, 16 and 1, packed as 31744 + 512 + 1 =
        // 32257.
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
    EXPECT_GT(colours.size(), 40u) << "a blank or single-colour window is not a picture of the game";
    std::filesystem::remove_all(folder);
}

// The prompts show over the pale paving of the start and the fog: what stands behind the opening
// prompt's white letters must be dark enough for them to read at a glance (a contrast of at
// least 7 to 1).
TEST(WindowSmoke, TheOpeningPromptReadsOverThePalePaving) {
    if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-prompt");
    const std::filesystem::path shot = folder / "shot.png";
    const std::string arguments =
        "--window 540x960 --scene Game --skip-intro --seed 1 --seconds 30 --screenshot " + shot.string() +
        " --at 1.5 --quit-after --data-dir " + (folder / "data").string();
    ASSERT_EQ(RunWindowed(arguments, folder / "log.txt"), 0) << "see " << (folder / "log.txt");

    const RgbPicture picture = RgbPicture::Load(shot.string());
    ASSERT_FALSE(picture.pixels.empty());
    const int width = picture.width;
    const int height = picture.height;
    // The prompt's middle: a band 150 pixels above the foot of the window, half its width.
    std::vector<double> luminance;
    // In a picture 540 wide and 960 high this covers rows 798 to 822 and columns 135 to 404, which
    // gives 25 * 270 = 6750 samples.
    for (int y = height - 150 - 12; y <= height - 150 + 12; ++y) {
        for (int x = width / 4; x < width * 3 / 4; ++x) {
            const unsigned char* p = picture.At(x, y);
            // Undoes the sRGB transfer curve, since luminance has to be summed from linear light
            // and not from the stored channel values.
            const auto linear = [](unsigned char c) {
                const double v = c / 255.0;
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            // The weights add up to 1, so the result runs from 0 for black to 1 for white.
            luminance.push_back(0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]));
        }
    }
    // Most of the band lies between the letters.
    std::nth_element(luminance.begin(), luminance.begin() + luminance.size() / 2, luminance.end());
    const double behind = luminance[luminance.size() / 2];
    // This is the contrast ratio of white, luminance 1, against the background, with 0.05 added to
    // both. A ratio of 7 is reached when the background is at most 0.1, as 1.05 / 0.15 = 7.
    EXPECT_GE(1.05 / (behind + 0.05), 7.0) << "luminance behind the prompt: " << behind;
    std::filesystem::remove_all(folder);
}

TEST(WindowSmoke, MissingFontFallsBackToTheDefaultWithOneNotice) {
    if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-font");
    const std::string missing = (folder / "missing.ttf").string();
    const std::string arguments =
        "--window 270x480 --frames 5 --font " + missing + " --data-dir " + (folder / "data").string();
    ASSERT_EQ(RunWindowed(arguments, folder / "log.txt"), 0) << "see " << (folder / "log.txt");
    std::ifstream log(folder / "log.txt");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // The expected text stops after "using ", so the test does not depend on which font the game
    // falls back to.
    EXPECT_NE(text.find("fogstep: the UI font '" + missing +
                        "' cannot be opened: No such file or directory; using "),
              std::string::npos)
        << text;
    std::filesystem::remove_all(folder);
}

// A file that cannot be opened reads as an empty string, so the searches in it then find nothing.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The line of the printout that starts with `start`, or empty.
std::string LineStarting(const std::string& text, const std::string& start) {
    // Searching for the newline together with the start matches only at the beginning of a line.
    // The text therefore needs a newline in front for its first line to be found, which the caller
    // adds.
    const size_t at = text.find("\n" + start);
    if (at == std::string::npos) return {};
    // In "\nab\ncd" with the start "a", the match is at 0 and the next newline at 3, so 3 - 0 - 1
    // = 2 characters are returned, "ab". For a last line with no newline the length becomes huge,
    // and substr cuts it at the end of the text.
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// Both ways of timing the stages print every stage, what was drawn, and (with the references)
// the game's frame over each of them.
TEST(WindowSmoke, TheBenchPrintsTheFrameSplitAndTheReferenceRatios) {
    if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << why;
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-bench");
    // Both passes write to the same log file, and the shell's redirection empties it each time, so
    // the log has to be read within the pass.
    for (const std::string timing : {"", " --stage-finish"}) {
        const std::string arguments =
            "--window 270x480 --scene Game --skip-intro --seed 3 --autoplay "
            "--bench-reference --frames 20 --data-dir " +
            (folder / "data").string() + timing;
        ASSERT_EQ(RunWindowed(arguments, folder / "log.txt"), 0) << "see " << (folder / "log.txt");
        const std::string text = "\n" + ReadText(folder / "log.txt");
        SCOPED_TRACE(text);
        // The printout is expected to count 19 frames although 20 are asked for.
        EXPECT_NE(LineStarting(text, "Medium, 270x480: frames 19, median ").find(" CPU-ms a frame"),
                  std::string::npos);
        const std::string stages = LineStarting(text, "stages (");
        for (const char* stage : {" simulation ", " prepare ", " shadow ", " opaque ", " translucent ",
                                  " stretch ", " ui ", " present "})
            EXPECT_NE(stages.find(stage), std::string::npos) << stage;
        const std::string drawn = LineStarting(text, "drawn a frame (median): ");
        EXPECT_NE(drawn.find(" triangles, "), std::string::npos);
        // Sample queries count the fragments beside the timer queries, stage by stage.
        if (timing.empty() && drawn.find(" M fragments") != std::string::npos) {
            EXPECT_NE(drawn.find("(each stage's mean: "), std::string::npos);
            EXPECT_NE(drawn.find(" opaque "), std::string::npos);
        }
        EXPECT_NE(LineStarting(text, "reference clear and swap: median ").find("the game's frame is "),
                  std::string::npos);
        const std::string flat = LineStarting(text, "reference flat (");
        EXPECT_NE(flat.find(" triangles in one call): median "), std::string::npos);
        EXPECT_EQ(flat.find("(0 triangles"), std::string::npos) << "the game's strip is in the picture";
        // The start-up's parts, in the order they happen, on one clock from the process's start.
        const std::string startup = LineStarting(text, "start-up: main ");
        // Each search starts where the previous part was found, so the parts must appear in the
        // listed order. Once one is missing, from is npos and the later searches fail as well.
        size_t from = 0;
        for (const char* part :
             {"options", "content files", "store and settings", "sound bank started", "scene built",
              "window and GL context", "shaders and font", "picture shown"}) {
            from = startup.find(std::string(", ") + part + " ", from);
            EXPECT_NE(from, std::string::npos) << part;
        }
        EXPECT_NE(LineStarting(text, "first frame shown ").find(" ms after the program started"),
                  std::string::npos);
    }
    // After the loop the log holds the output of the last pass, the one with --stage-finish.
    EXPECT_NE(ReadText(folder / "log.txt").find("stages (a finish after each stage)"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(WindowSmoke, NoDisplaySaysSoAndSuggestsHeadless) {
    // Passing false leaves xvfb-run out of the question, because this test wants no display at
    // all.
    if (const std::string why = WhyNoWindow(false); !why.empty()) GTEST_SKIP() << why;
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-nodisplay");
    // The empty assignments override inherited display settings for this one command and leave the
    // test process's own environment alone.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER= timeout 60 " +
        std::string(FOGSTEP_BINARY) + " --frames 5 --data-dir " + (folder / "data").string() + " >" +
        (folder / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    // The game has to end by itself with an error status; a normal exit is asserted first because
    // WEXITSTATUS means nothing without it.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream log(folder / "log.txt");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("run with --headless"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}

}  // namespace
