/*
 * Drives two small components with scripted mouse presses and releases: PMovement is checked by
 * the lines it logs for a drag, PSq by the text it writes into a label. Both live in the one scene
 * that Pointer builds, so a single run feeds both. Press and Release set the position, then the
 * button, then step a frame, so that the components meet the new input in that frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/DebugLog.h"
#include "platform/ui/Text.h"
#include "prototypes/PMovement.h"
#include "prototypes/PSq.h"
#include "support/CaseLabel.h"
#include "support/TestApp.h"

namespace {

struct Pointer {
    TestApp t;
    Text* label = nullptr;
    Pointer() {
        t.Load([&](Scene& scene) {
            scene.CreateObject("SwipeLogger").AddComponent<PMovement>();
            GameObject& info = scene.CreateObject("TextInfo");
            label = &info.AddComponent<Text>();
            info.AddComponent<PSq>().textInfo = label;
        });
        t.Step();
    }
    void Press(const Vec2& at) {
        t.app().input().SetPointerPosition(at);
        t.app().input().PressMouseButton(0);
        t.Step();
    }
    void Release(const Vec2& at) {
        t.app().input().SetPointerPosition(at);
        t.app().input().ReleaseMouseButton(0);
        t.Step();
    }
};

struct SwipeLine {
    const char* name;
    Vec2 drag;
    const char* line;
};

void PrintTo(const SwipeLine& swipe, std::ostream* out) {
    *out << "a drag of " << CaseLabel::Point(swipe.drag) << " logs \"" << swipe.line << "\"";
}

class PMovementLogs : public testing::TestWithParam<SwipeLine> {};

TEST_P(PMovementLogs, OneLinePerSwipeLongerThan50Pixels) {
    Pointer run;
    const Vec2 from{300.0f, 500.0f};
    run.Press(from);
    // The drag is an offset, not an end point: {80, 10} is released at (380, 510).
    run.Release(from + GetParam().drag);
    const std::vector<std::string>& lines = run.t.app().log().Lines();
    // An empty line stands for silence; otherwise the whole log must equal one line, so a swipe
    // logged twice fails too.
    if (*GetParam().line == '\0') {
        EXPECT_TRUE(lines.empty());
    } else {
        EXPECT_EQ(lines, std::vector<std::string>{GetParam().line});
    }
}

// Down by 51 pixels logs while exactly 50 does not, and at 60 against 60, where neither axis is
// longer, the vertical one wins.
INSTANTIATE_TEST_SUITE_P(
    Swipes, PMovementLogs,
    testing::Values(SwipeLine{"Right", {80.0f, 10.0f}, "Right swipe detected!"},
                    SwipeLine{"Left", {-80.0f, -10.0f}, "Left swipe detected!"},
                    SwipeLine{"Up", {10.0f, 80.0f}, "Up swipe detected!"},
                    SwipeLine{"Down", {0.0f, -51.0f}, "Down swipe detected!"},
                    SwipeLine{"DiagonalCountsAsVertical", {60.0f, -60.0f}, "Down swipe detected!"},
                    SwipeLine{"Exactly50IsNone", {50.0f, 0.0f}, ""}),
    [](const testing::TestParamInfo<SwipeLine>& info) { return std::string(info.param.name); });

TEST(PSq, TheLabelShowsAPressAndARelease) {
    Pointer run;
    run.Press({100.0f, 100.0f});
    EXPECT_EQ(run.label->text, "Mouse Down");
    run.t.Step(3);
    EXPECT_EQ(run.label->text, "Mouse Down") << "holding changes nothing";
    run.Release({100.0f, 100.0f});
    EXPECT_EQ(run.label->text, "Mouse Up");
}

}  // namespace
