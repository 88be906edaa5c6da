#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/InputScriptPlayer.h"
#include "app/UiLocator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestApp.h"

namespace {

TEST(InputScriptParse, ReadsEveryKindOfEventSkippingCommentsAndBlankLines) {
    const InputScript::Result result = InputScript::Parse(
        "# a short run\n"
        "\n"
        "2.0 key W\n"
        "0.5 swipe up          # the first hop\n"
        "1   swipe left 80\n"
        "1.5 tap 100 200.5\n"
        "  3 click Button Play Again  \n",
        "moves.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    const std::vector<ScriptedEvent>& events = result.script.Events();
    ASSERT_EQ(events.size(), 5u);
    // In time order, whatever the order of the lines.
    EXPECT_EQ(events[0].kind, ScriptedEvent::Kind::Swipe);
    EXPECT_EQ(events[0].direction, MoveDir::Forward);
    EXPECT_FLOAT_EQ(events[0].pixels, InputScript::kDefaultSwipePixels);
    EXPECT_EQ(events[0].line, 4);
    EXPECT_EQ(events[1].direction, MoveDir::Left);
    EXPECT_FLOAT_EQ(events[1].pixels, 80.0f);
    EXPECT_EQ(events[2].kind, ScriptedEvent::Kind::Tap);
    EXPECT_EQ(events[2].point, Vec2(100.0f, 200.5f));
    EXPECT_EQ(events[3].kind, ScriptedEvent::Kind::Key);
    EXPECT_EQ(events[3].key, KeyCode::W);
    EXPECT_EQ(events[4].kind, ScriptedEvent::Kind::Click);
    EXPECT_EQ(events[4].objectName, "Button Play Again");
}

struct BadLine {
    std::string text;
    std::string error;
};

// Prints a case as its script line, so test listings stay readable.
void PrintTo(const BadLine& line, std::ostream* out) {
    *out << '"' << line.text << '"';
}

class InputScriptRejects : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRejects, NamesFileLineAndWhatWasExpected) {
    const InputScript::Result result =
        InputScript::Parse("0 swipe up\n# fine so far\n" + GetParam().text, "run.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, "run.txt:3: " + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, InputScriptRejects,
    testing::Values(
        BadLine{"soon swipe up", "expected a time in seconds (0 or more) first, got 'soon'"},
        BadLine{"-1 swipe up", "expected a time in seconds (0 or more) first, got '-1'"},
        BadLine{"1.0", "expected swipe, key, tap or click after the time, got nothing"},
        BadLine{"1.0 jump", "expected swipe, key, tap or click after the time, got 'jump'"},
        BadLine{"1.0 swipe", "expected up, down, left or right after 'swipe', got nothing"},
        BadLine{"1.0 swipe north", "expected up, down, left or right after 'swipe', got 'north'"},
        BadLine{"1.0 swipe up far", "expected a swipe length in pixels above 0, got 'far'"},
        BadLine{"1.0 swipe up 0", "expected a swipe length in pixels above 0, got '0'"},
        BadLine{"1.0 swipe up 1e300", "the swipe length '1e300' is too large"},
        BadLine{"1.0 swipe up 50 now", "expected the end of the line, got 'now'"},
        BadLine{"1.0 key", "expected a key name such as w, space or escape after 'key', got nothing"},
        BadLine{"1.0 key hyper", "expected a key name such as w, space or escape after 'key', got 'hyper'"},
        BadLine{"1.0 tap 10", "expected the pixel Y after 'tap X', got nothing"},
        BadLine{"1.0 tap x 10", "expected the pixel X after 'tap', got 'x'"},
        BadLine{"1.0 click", "expected the name of a UI object after 'click'"}),
    [](const testing::TestParamInfo<BadLine>& info) { return "line" + std::to_string(info.index); });

TEST(InputScriptParse, MissingFileSaysSo) {
    const InputScript::Result result = InputScript::Load("/nonexistent/moves.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, "/nonexistent/moves.txt: cannot be read; expected a readable input script");
}

// Records what the game sees of the pointer and the keys, frame by frame.
class InputProbe : public Component {
public:
    struct Seen {
        long long frame;
        std::string what;
        Vec2 at;
    };
    std::vector<Seen> seen;

    void Update() override {
        const long long frame = time().FrameCount();
        if (input().GetButtonDown("Fire1")) seen.push_back({frame, "down", input().MousePosition()});
        if (input().GetButtonUp("Fire1")) seen.push_back({frame, "up", input().MousePosition()});
        if (input().GetKeyDown(KeyCode::W)) seen.push_back({frame, "W", {}});
        if (input().GetKey(KeyCode::W)) seen.push_back({frame, "W held", {}});
    }
};

class Clicks : public Component {
public:
    int count = 0;
    void Count() { ++count; }
};

struct ScriptPlayback : testing::Test {
    TestApp t;
    InputProbe* probe = nullptr;
    Clicks* clicks = nullptr;

    void SetUp() override {
        t.app().screenSize = {540.0f, 960.0f};
        t.Load([&](Scene& scene) {
            Canvas& canvas = RectTransform::Create(scene, "Canvas").gameObject().AddComponent<Canvas>();
            GameObject& logic = scene.CreateObject("Logic");
            probe = &logic.AddComponent<InputProbe>();
            clicks = &logic.AddComponent<Clicks>();
            RectTransform& play = RectTransform::Create(scene, "Play", &canvas.transform());
            play.anchoredPosition = {0.0f, -600.0f};
            play.sizeDelta = {400.0f, 160.0f};
            play.gameObject().AddComponent<Image>();
            play.gameObject().AddComponent<Button>().Bind(*clicks, &Clicks::Count);
        });
    }

    void Play(const std::string& script, long long frames) {
        InputScript::Result parsed = InputScript::Parse(script, "test.txt");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        auto player = std::make_shared<InputScriptPlayer>(std::move(parsed.script), UiLocator::CentreOf);
        t.runner().SetInputScript(
            [this, player](Input&, long long, double seconds) { player->Feed(t.app(), seconds); });
        t.Step(frames);
    }
};

TEST_F(ScriptPlayback, SwipePressesAtTheCentreAndReleasesItsLengthAwayOneFrameLater) {
    Play("0.5 swipe up\n1 swipe left 200\n", 70);
    ASSERT_EQ(probe->seen.size(), 4u);
    const long long pressFrame = probe->seen[0].frame;
    EXPECT_EQ(probe->seen[0].what, "down");
    EXPECT_EQ(probe->seen[0].at, Vec2(270.0f, 480.0f));
    EXPECT_EQ(probe->seen[1].what, "up");
    EXPECT_EQ(probe->seen[1].frame, pressFrame + 1);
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
    EXPECT_EQ(order, (std::vector<std::string>{at("down", 0), at("up", 1), at("down", 2), at("W", 2),
                                               at("W held", 2), at("up", 3)}));
    EXPECT_EQ(probe->seen[2].at, Vec2(30.0f, 40.0f));
}

TEST_F(ScriptPlayback, ClickPressesTheNamedButton) {
    Play("0.2 click Play\n", 30);
    EXPECT_EQ(clicks->count, 1);
    EXPECT_TRUE(probe->seen.empty()) << "the button took the press, the game did not see it";
}

TEST_F(ScriptPlayback, ClickOnAMissingObjectIsLoggedAndTheRestPlays) {
    Play("0.1 click Nowhere\n0.2 tap 5 5\n", 30);
    EXPECT_TRUE(t.app().log().Contains("Input script line 1: no UI object named 'Nowhere' to click"));
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0].at, Vec2(5.0f, 5.0f));
}

}  // namespace
