/*
 * Follows input scripts from text to gameplay: parsing into time-ordered events, the wording of
 * errors, the refusal of unsuitable files, and playback in a stepped app. Parse or Load gives a
 * Result holding either a usable script or an error. For playback the script moves into an
 * InputScriptPlayer, and the runner's input hook feeds that player the simulated seconds while
 * frames are stepped. A probe component in the scene logs what the game sees, so the tests compare
 * frame offsets and pointer positions rather than the player's internals. Frames last a sixtieth
 * of a second here, so 0.5 s of script is 30 frames.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/InputScriptPlayer.h"
#include "app/UiLocator.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/InputFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "support/CaseLabel.h"
#include "support/TestApp.h"

namespace {

TEST(InputScriptParse, ReadsEveryKindOfEventSkippingCommentsAndBlankLines) {
    // The lines are out of time order on purpose, and they mix trailing comments, extra spaces and
    // a file name with a space in it, so sorting and trimming are checked together.
    const InputScript::Result result = InputScript::Parse(
        "# a short run\n"
        "dt 0.02\n"
        "\n"
        "2.0 key W\n"
        "0.5 swipe up          # the first hop\n"
        "1   swipe left 80\n"
        "1.5 tap 100 200.5\n"
        "  3 click Button Play Again  \n"
        "1.2 swipe 30.5 -40\n"
        "4 report snapshots/after four.json\n",
        "moves.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.script.FrameSeconds(), 0.02f);
    const std::vector<ScriptedEvent>& events = result.script.Events();
    // Ten lines less the comment, the blank line and the dt header leave seven events.
    ASSERT_EQ(events.size(), 7u);
    // In time order, whatever the order of the lines.
    EXPECT_EQ(events[0].kind, ScriptedEvent::Kind::Swipe);
    // A direction word without a length takes the default; y grows upwards, so up is a positive y.
    EXPECT_EQ(events[0].drag, Vec2(0.0f, InputScript::kDefaultSwipePixels));
    // Line numbers count from 1 and include comments, blanks and headers, and an event keeps its
    // number through the sort: the 0.5 s swipe is first in time but fifth in the text.
    EXPECT_EQ(events[0].line, 5);
    EXPECT_EQ(events[1].drag, Vec2(-80.0f, 0.0f));
    EXPECT_EQ(events[2].kind, ScriptedEvent::Kind::Swipe);
    EXPECT_EQ(events[2].drag, Vec2(30.5f, -40.0f));
    EXPECT_EQ(events[3].kind, ScriptedEvent::Kind::Tap);
    EXPECT_EQ(events[3].point, Vec2(100.0f, 200.5f));
    EXPECT_EQ(events[4].kind, ScriptedEvent::Kind::Key);
    EXPECT_EQ(events[4].key, KeyCode::W);
    EXPECT_EQ(events[5].kind, ScriptedEvent::Kind::Click);
    // The name is the rest of the line, with inner spaces kept and the two trailing ones trimmed.
    EXPECT_EQ(events[5].objectName, "Button Play Again");
    EXPECT_EQ(events[6].kind, ScriptedEvent::Kind::Report);
    EXPECT_EQ(events[6].reportFile, "snapshots/after four.json");
}

// One refused script line and the message it must give, without the file and line prefix that the
// test adds itself.
struct BadLine {
    std::string text;
    std::string error;
};

// Prints a case as its script line, so test listings stay readable.
void PrintTo(const BadLine& line, std::ostream* out) {
    *out << CaseLabel::Excerpt(line.text);
}

class InputScriptRejects : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRejects, NamesFileLineAndWhatWasExpected) {
    const InputScript::Result result =
        InputScript::Parse("0 swipe up\n# fine so far\n" + GetParam().text, "run.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, "run.txt:3: " + GetParam().error);
}

// Ends in "got " so that a case can append either the quoted word or a bare nothing. It applies
// when what follows 'swipe' is neither a direction nor a number; a number there selects the DX DY
// form, which has its own messages.
const std::string kDirections = "expected up, down, left, right or a pixel vector DX DY after 'swipe', got ";

// The last case covers quoting of hostile-looking text: the escape byte is printed as \x1b instead
// of reaching the terminal, and the quote is cut after 60 characters of input, here 1 escape, 3
// for "[2J" and 56 of the 100 z's, followed by dots. Test names are made from the script text, and
// GoogleTest needs them unique within the suite, so a new line must not reduce to the same name as
// another.
INSTANTIATE_TEST_SUITE_P(
    BadLines, InputScriptRejects,
    testing::Values(
        BadLine{"soon swipe up", "expected a time in seconds (0 or more) first, got 'soon'"},
        BadLine{"-1 swipe up", "expected a time in seconds (0 or more) first, got '-1'"},
        BadLine{"1.0", "expected swipe, key, pad, tap, click or report after the time, got nothing"},
        BadLine{"1.0 jump", "expected swipe, key, pad, tap, click or report after the time, got 'jump'"},
        BadLine{"1.0 swipe", kDirections + "nothing"}, BadLine{"1.0 swipe north", kDirections + "'north'"},
        BadLine{"1.0 swipe up far", "expected a swipe length in pixels above 0, got 'far'"},
        BadLine{"1.0 swipe up 0", "expected a swipe length in pixels above 0, got '0'"},
        BadLine{"1.0 swipe up 1e300", "the swipe length '1e300' is too large"},
        BadLine{"1.0 swipe up 50 now", "expected 'from X Y', 'until T' or the end of the line, got 'now'"},
        BadLine{"1.0 swipe 40", "expected the pixel DY after 'swipe DX', got nothing"},
        BadLine{"1.0 swipe 40 up", "expected the pixel DY after 'swipe DX', got 'up'"},
        BadLine{"1.0 swipe 1e300 0", "the swipe '1e300 0' is too large"},
        BadLine{"1.0 swipe 40 40 40", "expected 'from X Y', 'until T' or the end of the line, got '40'"},
        BadLine{"1.0 swipe up from 10", "expected the pixel Y after 'from X', got nothing"},
        BadLine{"1.0 swipe 0 90 until 0.5",
                "expected the time the press is let go, not before its own, got '0.5'"},
        BadLine{"1.0 tap 10 10 from 1 1", "expected 'until T' or the end of the line, got 'from 1 1'"},
        BadLine{"version 1.0", "the header line 'version' comes before the first event"},
        BadLine{"steps 0.02 fast", "the header line 'steps' comes before the first event"},
        BadLine{"1.0 key", "expected a key name such as w, space or escape after 'key', got nothing"},
        BadLine{"1.0 key hyper", "expected a key name such as w, space or escape after 'key', got 'hyper'"},
        BadLine{"1.0 key w now", "expected 'until T' or the end of the line, got 'now'"},
        BadLine{"1.0 key w until 0.5",
                "expected the time the press is let go, not before its own, got '0.5'"},
        BadLine{"1.0 pad select",
                "expected a pad button such as south, start or up after 'pad', got 'select'"},
        BadLine{"1.0 tap 10", "expected the pixel Y after 'tap X', got nothing"},
        BadLine{"1.0 tap x 10", "expected the pixel X after 'tap', got 'x'"},
        BadLine{"1.0 tap 1e300 1e300",
                "expected a tap inside the window, X and Y from 0 to 8192 pixels, got '1e300 1e300'"},
        BadLine{"1.0 tap -1 10",
                "expected a tap inside the window, X and Y from 0 to 8192 pixels, got '-1 10'"},
        BadLine{"1.0 click", "expected the name of a UI object after 'click'"},
        BadLine{"1.0 report", "expected the file to write the report to after 'report'"},
        BadLine{"dt 0.02", "the frame time line 'dt S' comes once, before the first event"},
        BadLine{"1.0 swipe \x1b[2J" + std::string(100, 'z'),
                kDirections + "'\\x1b[2J" + std::string(56, 'z') + "...'"}),
    [](const testing::TestParamInfo<BadLine>& info) { return CaseLabel::Name(info.param.text); });

TEST(InputScriptParse, FrameTimeHeaderTakesTheRangeOfDtAndComesOnce) {
    for (const char* bad : {"dt", "dt 0", "dt 2", "dt fast", "dt 0.02 0.03"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(InputScript::Parse(std::string(bad) + "\n1 swipe up\n", "run.txt").ok());
    }
    const InputScript::Result twice = InputScript::Parse("dt 0.02\ndt 0.02\n", "run.txt");
    EXPECT_EQ(twice.error, "run.txt:2: the frame time line 'dt S' comes once, before the first event");
    // Without a header the frame time is an empty optional, not a default, so callers can tell
    // that the script names none.
    EXPECT_FALSE(InputScript::Parse("1 swipe up\n", "run.txt").script.FrameSeconds().has_value());
    EXPECT_EQ(InputScript::Parse("steps 0.02 fast\n1 swipe up\n", "run.txt").error,
              "run.txt:1: expected frame times in seconds from 0.000001 to 1 after 'steps', got 'fast'");
}

TEST(InputScriptParse, FrameTimeNoticeOnlyWhenTheRunStepsDifferently) {
    // The header differs from 1/60 by about 0.00000003 s, so the comparison needs a tolerance; an
    // exact one would warn about a script replayed at its own rate.
    const InputScript sixty = InputScript::Parse("dt 0.0166667\n", "sixty.txt").script;
    EXPECT_EQ(sixty.FrameTimeNotice(1.0f / 60.0f), "") << "the header's digits are close enough";
    EXPECT_EQ(sixty.FrameTimeNotice(0.02f),
              "sixty.txt was made at 0.0166667 s a frame but this run steps 0.02 s a frame, so the replay "
              "may play out differently (give --dt 0.0166667 to match)");
    // An empty optional stands for a run without a fixed step, which cannot match a script that
    // names one.
    EXPECT_NE(sixty.FrameTimeNotice(std::nullopt).find("this run follows the real clock"), std::string::npos);
    const InputScript bare = InputScript::Parse("1 swipe up\n", "bare.txt").script;
    EXPECT_EQ(bare.FrameTimeNotice(0.02f), "") << "a script that names no frame time fits every run";
}

// Files that are not plain scripts are refused before anything is read from them, so a pipe
// cannot hang the run and a device or a huge file cannot fill the memory.
struct UnreadableScripts : testing::Test {
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-script");
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Loads the path, checks that it was refused with no events left in the script, and returns
    // the message for the caller to compare.
    std::string RefusalOf(const std::filesystem::path& path) {
        const InputScript::Result result = InputScript::Load(path.string());
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.script.Events().empty());
        return result.error;
    }
};

TEST_F(UnreadableScripts, MissingFileSaysSo) {
    EXPECT_EQ(RefusalOf(folder / "moves.txt"),
              "'" + (folder / "moves.txt").string() + "' cannot be opened: No such file or directory");
}

TEST_F(UnreadableScripts, PipeDirectoryAndDeviceAreNotRegularFiles) {
    const std::filesystem::path pipe = folder / "moves.fifo";
    // Nothing ever opens this pipe for writing, so a plain blocking open for reading would wait
    // forever and the test would hang instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(RefusalOf(pipe).find("is a pipe, expected a regular file"), std::string::npos);
    EXPECT_NE(RefusalOf(folder).find("is a directory, expected a regular file"), std::string::npos);
    EXPECT_NE(RefusalOf("/dev/zero").find("is a device, expected a regular file"), std::string::npos);
}

TEST_F(UnreadableScripts, FileOverTheCapIsRefused) {
    const std::filesystem::path huge = folder / "huge.txt";
    // The file starts with a valid script line, so only its size can be the reason for refusal.
    // The temporary stream is closed at the end of this statement, before the file is grown to one
    // byte past the cap.
    std::ofstream(huge) << "0 swipe up\n";
    std::filesystem::resize_file(huge, InputFile::kMaxBytes + 1);
    EXPECT_NE(RefusalOf(huge).find("more than the 16777216 bytes a file may hold"), std::string::npos);
}

// Records what the game sees of the pointer and the keys, frame by frame.
class InputProbe : public Component {
public:
    // One observation. The position is filled in for pointer entries only; key and pad entries
    // leave it value-initialised.
    struct Seen {
        long long frame;
        std::string what;
        Vec2 at;
    };
    std::vector<Seen> seen;

    // The order of these checks fixes the order of entries within one frame: pointer, then W, then
    // South, with the press ahead of the held state. The expected lists in the tests below rely on
    // it, so moving a check changes them.
    void Update() override {
        const long long frame = time().FrameCount();
        if (input().GetButtonDown("Fire1")) seen.push_back({frame, "down", input().MousePosition()});
        if (input().GetButtonUp("Fire1")) seen.push_back({frame, "up", input().MousePosition()});
        if (input().GetKeyDown(KeyCode::W)) seen.push_back({frame, "W", {}});
        if (input().GetKey(KeyCode::W)) seen.push_back({frame, "W held", {}});
        if (input().GetPadButtonDown(PadButton::South)) seen.push_back({frame, "South", {}});
        if (input().GetPadButton(PadButton::South)) seen.push_back({frame, "South held", {}});
    }
};

class Clicks : public Component {
public:
    int count = 0;
    void Count() { ++count; }
};

// Loads a scene with a probe and one button, then plays script text against it. The two pointers
// refer to components of the scene loaded in SetUp and are valid only while that scene is.
struct ScriptPlayback : testing::Test {
    TestApp t;
    InputProbe* probe = nullptr;
    Clicks* clicks = nullptr;

    void SetUp() override {
        // Sets the centre to (270, 480), the point from which the expected swipe positions are
        // worked out.
        t.app().screenSize = {540.0f, 960.0f};
        t.Load([&](Scene& scene) {
            Canvas& canvas = RectTransform::Create(scene, "Canvas").gameObject().AddComponent<Canvas>();
            GameObject& logic = scene.CreateObject("Logic");
            probe = &logic.AddComponent<InputProbe>();
            clicks = &logic.AddComponent<Clicks>();
            RectTransform& play = RectTransform::Create(scene, "Play", &canvas.transform());
            // Well below the middle, so presses at the centre miss the button and reach the probe.
            // A press on the button is taken by it and would not be logged.
            play.anchoredPosition = {0.0f, -600.0f};
            play.sizeDelta = {400.0f, 160.0f};
            play.gameObject().AddComponent<Image>();
            play.gameObject().AddComponent<Button>().Bind(*clicks, &Clicks::Count);
        });
    }

    // Parses the script, installs it as the runner's input hook and steps the given number of
    // frames. The count must reach past the last event and its release: an event at 1.1 s needs
    // more than 66 frames.
    void Play(const std::string& script, long long frames) {
        InputScript::Result parsed = InputScript::Parse(script, "test.txt");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        // The hook shares ownership, so the player and its place in the script last from frame to
        // frame and do not depend on this function's locals.
        auto player = std::make_shared<InputScriptPlayer>(std::move(parsed.script), UiLocator::CentreOf);
        t.runner().SetInputScript(
            [this, player](Input&, long long, double seconds) { player->Feed(t.app(), seconds); });
        t.Step(frames);
    }
};

TEST_F(ScriptPlayback, SwipePressesAtTheCentreAndReleasesItsLengthAwayOneFrameLater) {
    Play("0.5 swipe up\n1 swipe left 200\n1.1 swipe 30 -45.5\n", 70);
    // Three swipes give three down and up pairs: entries 0 and 1, 2 and 3, 4 and 5.
    ASSERT_EQ(probe->seen.size(), 6u);
    // The centre plus the drag: 270 + 30 = 300 and 480 - 45.5 = 434.5.
    EXPECT_EQ(probe->seen[5].at, Vec2(300.0f, 434.5f));
    const long long pressFrame = probe->seen[0].frame;
    EXPECT_EQ(probe->seen[0].what, "down");
    EXPECT_EQ(probe->seen[0].at, Vec2(270.0f, 480.0f));
    EXPECT_EQ(probe->seen[1].what, "up");
    EXPECT_EQ(probe->seen[1].frame, pressFrame + 1);
    // No length was given, so the default of 120 pixels applies: 480 + 120 = 600.
    EXPECT_EQ(probe->seen[1].at, Vec2(270.0f, 600.0f));
    EXPECT_EQ(probe->seen[3].at, Vec2(70.0f, 480.0f));
    // Half a second of simulated frames between the two swipes.
    EXPECT_EQ(probe->seen[2].frame - pressFrame, 30);
}

TEST_F(ScriptPlayback, EventsDueTogetherPlayInOrderOnePressAtATimeAndKeysGoDownForOneFrame) {
    Play("0.1 tap 10 20\n0.1 tap 30 40\n0.1 key w\n", 20);
    std::vector<std::string> order;
    for (const InputProbe::Seen& seen : probe->seen)
        order.push_back(seen.what + "@" + std::to_string(seen.frame));
    const long long first = probe->seen.at(0).frame;
    auto at = [&](const char* what, long long offset) {
        return std::string(what) + "@" + std::to_string(first + offset);
    };
    // The second tap is due with the first but waits until the pointer has been released, so it
    // goes down at offset 2, not 0. The key comes after it in the script and so waits as well,
    // then shares its frame because it does not need the pointer. Without an 'until' the key is
    // held for that one frame, hence no "W held" at offset 3.
    EXPECT_EQ(order, (std::vector<std::string>{at("down", 0), at("up", 1), at("down", 2), at("W", 2),
                                               at("W held", 2), at("up", 3)}));
    EXPECT_EQ(probe->seen[2].at, Vec2(30.0f, 40.0f));
}

// A recording says how long a key or a pad's button was held, as Shift is through a Shift+Tab.
TEST_F(ScriptPlayback, KeysAndPadButtonsAreHeldUntilTheirReleaseIsDue) {
    Play("0.1 key w until 0.15\n0.1 pad south until 0.1\n0.3 pad south\n", 30);
    std::vector<std::string> order;
    const long long first = probe->seen.at(0).frame;
    for (const InputProbe::Seen& seen : probe->seen)
        order.push_back(seen.what + "@" + std::to_string(seen.frame - first));
    // From 0.1 to 0.15 s is three frames, so W is held at offsets 0, 1 and 2 and is up at 3. A
    // release due at the press's own time still leaves South down for one full frame. The press at
    // 0.3 s comes 0.2 s, or 12 frames, after the first.
    EXPECT_EQ(order, (std::vector<std::string>{"W@0", "W held@0", "South@0", "South held@0", "W held@1",
                                               "W held@2", "South@12", "South held@12"}));
}

TEST_F(ScriptPlayback, ClickPressesTheNamedButton) {
    Play("0.2 click Play\n", 30);
    EXPECT_EQ(clicks->count, 1);
    EXPECT_TRUE(probe->seen.empty()) << "the button took the press, the game did not see it";
}

TEST_F(ScriptPlayback, ClickOnAMissingObjectIsLoggedAndTheRestPlays) {
    // The missing object must cause no press at all: the two entries expected below are the down
    // and up of the tap.
    Play("0.1 click Nowhere\n0.2 tap 5 5\n", 30);
    EXPECT_TRUE(t.app().log().Contains("Input script line 1: no UI object named 'Nowhere' to click"));
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0].at, Vec2(5.0f, 5.0f));
}

TEST_F(ScriptPlayback, ReportSnapshotsAreWrittenInTurnAndAFailedOneLetsTheRunGoOn) {
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-snapshot");
    const std::filesystem::path snapshot = folder / "at half.json";
    // The "missing" folder is never created, so opening this file for writing fails.
    const std::string unwritable = (folder / "missing" / "r.json").string();
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The tap and the first report are due together. The report does not wait for the tap's
    // release, or it would count 31 frames instead of 30. The later events sit on both sides of
    // the failing reports to show that neither failure stops the script, and 60 frames reach 1 s,
    // past the last one.
    Play("0.5 tap 5 5\n0.5 report " + snapshot.string() + "\n0.6 report " + unwritable + "\n0.7 tap 6 6\n" +
             "0.8 report " + pipe + "\n",
         60);
    std::ifstream file(snapshot);
    const nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "Test");
    EXPECT_EQ(report["frames"], 30) << "the frames before the one at 0.5 s";
    EXPECT_DOUBLE_EQ(report["seconds"].get<double>(), 0.5);
    EXPECT_TRUE(t.app().log().Contains("Input script line 3: the report could not be written: '" +
                                       unwritable + "' cannot be opened"));
    EXPECT_TRUE(t.app().log().Contains("Input script line 5: the report could not be written: '" + pipe +
                                       "' is a pipe, expected a regular file"));
    // Two taps, two entries each. The second tap comes after the first failed report, so its
    // release at index 3 proves that playback went on.
    ASSERT_EQ(probe->seen.size(), 4u);
    EXPECT_EQ(probe->seen[3].at, Vec2(6.0f, 6.0f));
    std::filesystem::remove_all(folder);
}

// Scripted swipes on the game's own player rig follow the player's swipe rules.
TEST(ScriptedSwipes, DiagonalAndShortDragsMoveAsThePlayerReadsThem) {
    // A script line and where the player should be heading after it, starting from the origin; all
    // zeros means the swipe is ignored.
    struct Case {
        const char* line;
        Vec3 heading;
    };
    // The larger component picks the axis, and a tie goes sideways. The threshold applies to the
    // whole drag: (-40, 40) is about 56.6 pixels long and counts, while (30, -40) is exactly 50
    // and does not. The last two cases pin the same limit from both sides, at 50 and 51.
    const Case cases[] = {
        {"0.2 swipe 100 60", {1.0f, 0.0f, 0.0f}},   // mostly right
        {"0.2 swipe -50 90", {0.0f, 0.0f, 1.0f}},   // mostly up
        {"0.2 swipe 60 -80", {0.0f, 0.0f, -1.0f}},  // mostly down
        {"0.2 swipe -40 40", {-1.0f, 0.0f, 0.0f}},  // 45 degrees counts as sideways
        {"0.2 swipe 30 -40", {0.0f, 0.0f, 0.0f}},   // 50 pixels is not longer than the threshold
        {"0.2 swipe up 50", {0.0f, 0.0f, 0.0f}},   {"0.2 swipe up 51", {0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh world for each case, so that a move made by one does not shift the starting
        // point of the next.
        PlayerWorld w;
        w.HoldTheFog();
        InputScript::Result parsed = InputScript::Parse(c.line, "swipes.txt");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        auto player = std::make_shared<InputScriptPlayer>(std::move(parsed.script), UiLocator::CentreOf);
        w.t.runner().SetInputScript(
            [&w, player](Input&, long long, double seconds) { player->Feed(w.t.app(), seconds); });
        // Long enough for the press at 0.2 s and its release one frame later, with a little time
        // left for the player to react.
        w.t.StepSeconds(0.25);
        // During a move the position lies somewhere between two squares, so the target is compared
        // instead. A player at rest is compared by its own position, which is still the origin if
        // the swipe was ignored.
        const Vec3 heading =
            w.player->IsMoving() ? PlayerSquare::targetPosition : w.player->transform().Position();
        EXPECT_EQ(heading, c.heading);
    }
}

}  // namespace
