/*
 * Checks the hexagonal hop controller PC2: which input leads to which move, where the hop lands
 * and what is written to the log. HexRun loads a scene, steps once and offers keys and swipes that
 * each act over whole frames. Two parameterized suites cover the six directions and the limits of
 * swipe reading, and the single tests cover clashing input, touch and unusual ground. Islet
 * supplies a tiny map for cells that are blocked or empty.
 */
#include "prototypes/PC2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/math/Curve.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/DebugLog.h"
#include "platform/ui/Text.h"
#include "scenes/TuningReader.h"
#include "scenes/prototypes/HexGrid.h"
#include "scenes/prototypes/HexScene.h"
#include "scenes/templates/HexTemplates.h"
#include "support/CaseLabel.h"
#include "support/TestApp.h"

namespace {

using Move = PC2::MoveDir;

// Without an argument this loads the full hex scene; a test may pass its own builder as long as it
// creates a PC2, because controller() dereferences the search result unchecked.
struct HexRun {
    TestApp t;
    explicit HexRun(const SceneBuilder& builder = [](Scene& scene) {
        HexScene::Build(scene, TuningReader::Shipped());
    }) {
        t.Load(builder, "Hex");
        t.Step();
    }
    PC2& controller() { return *t.scene().FindObjectOfType<PC2>(); }
    Vec3 at() { return controller().transform().Position(); }
    Input& input() { return t.app().input(); }
    void Key(KeyCode key) {
        input().PressKey(key);
        t.Step();
        input().ReleaseKey(key);
    }
    // A press in one frame and a release by `drag` pixels in the next.
    void Swipe(const Vec2& drag) {
        const Vec2 from{270.0f, 480.0f};
        input().SetPointerPosition(from);
        input().PressMouseButton(0);
        t.Step();
        input().SetPointerPosition(from + drag);
        input().ReleaseMouseButton(0);
        t.Step();
    }
    void WaitUntilLanded() {
        // Stops after 120 frames, so a hop that never ends fails the caller's checks instead of
        // hanging the run.
        for (int frame = 0; frame < 120 && controller().IsMoving(); ++frame) t.Step();
    }
};

// One direction with the key and the drag that must both trigger it, and the cell it leads to from
// the start cell (0, 0).
struct SixWay {
    const char* name;
    KeyCode key;
    Vec2 drag;
    Move move;
    int column;
    int row;
};

// GoogleTest finds this function through the type's namespace and uses it to describe the
// parameter when a test fails.
void PrintTo(const SixWay& way, std::ostream* out) {
    *out << way.name << ": a drag of " << CaseLabel::Point(way.drag) << " to cell (" << way.column << ", "
         << way.row << ")";
}

class PC2Moves : public testing::TestWithParam<SixWay> {};

TEST_P(PC2Moves, AKeyAndASwipeEachHopOntoTheNeighbouringCell) {
    const SixWay& way = GetParam();
    const Vec3 cell = HexGrid::Centre(way.column, way.row);
    // Step gives an offset and Centre a position. They can be compared only because the start
    // cell's centre is the origin, which the assertion below confirms.
    EXPECT_EQ(PC2::Step(way.move), Vec3(cell.x, 0.0f, cell.z));
    // Each kind of input gets a fresh run, so both hops begin at the origin.
    for (bool bySwipe : {false, true}) {
        HexRun run;
        ASSERT_EQ(run.at(), Vec3(0.0f));
        bySwipe ? run.Swipe(way.drag) : run.Key(way.key);
        EXPECT_TRUE(run.controller().IsMoving()) << (bySwipe ? "swipe" : "key");
        EXPECT_EQ(run.controller().CurrentMove(), way.move);
        EXPECT_EQ(PC2::targetPosition, cell);
        run.WaitUntilLanded();
        EXPECT_EQ(run.at(), cell) << (bySwipe ? "swipe" : "key");
        EXPECT_EQ(run.controller().CurrentMove(), Move::None);
        EXPECT_TRUE(run.t.app().log().Contains(HexTemplates::kTile)) << "the cell below is named in the log";
    }
}

// Seen from column 0, the neighbouring columns sit half a cell further forward. A forward diagonal
// therefore stays in row 0, as ForwardRight does with (1, 0), while a backward one drops to row
// -1, as BackwardRight does with (1, -1). The backward drag leans 10 pixels to the right to show
// that a swipe need not be perfectly straight.
INSTANTIATE_TEST_SUITE_P(
    Hex, PC2Moves,
    testing::Values(SixWay{"Forward", KeyCode::W, {0.0f, 100.0f}, Move::Forward, 0, 1},
                    SixWay{"Backward", KeyCode::S, {10.0f, -100.0f}, Move::Backward, 0, -1},
                    SixWay{"ForwardRight", KeyCode::E, {100.0f, 30.0f}, Move::ForwardRight, 1, 0},
                    SixWay{"ForwardLeft", KeyCode::Q, {-100.0f, 30.0f}, Move::ForwardLeft, -1, 0},
                    SixWay{"BackwardRight", KeyCode::D, {100.0f, -30.0f}, Move::BackwardRight, 1, -1},
                    SixWay{"BackwardLeft", KeyCode::A, {-100.0f, -30.0f}, Move::BackwardLeft, -1, -1}),
    [](const testing::TestParamInfo<SixWay>& info) { return std::string(info.param.name); });

struct SwipeCase {
    const char* name;
    Vec2 drag;
    Move move;
};

void PrintTo(const SwipeCase& swipe, std::ostream* out) {
    *out << "a drag of " << CaseLabel::Point(swipe.drag);
}

class PC2Swipes : public testing::TestWithParam<SwipeCase> {};

// Only the choice of move is checked, right after the release, so the hop need not finish.
TEST_P(PC2Swipes, AreReadByLengthAndSide) {
    HexRun run;
    run.Swipe(GetParam().drag);
    EXPECT_EQ(run.controller().CurrentMove(), GetParam().move);
}

// A drag has to be longer than 20 pixels: 20 gives no move and 21 does. One without any vertical
// part counts as backward, and one at exactly 45 degrees as sideways rather than straight ahead.
INSTANTIATE_TEST_SUITE_P(
    Edges, PC2Swipes,
    testing::Values(SwipeCase{"TwentyPixelsIsNoSwipe", {0.0f, 20.0f}, Move::None},
                    SwipeCase{"TwentyOnePixelsIs", {0.0f, 21.0f}, Move::Forward},
                    SwipeCase{"LevelToTheRightGoesBackwardRight", {60.0f, 0.0f}, Move::BackwardRight},
                    SwipeCase{"LevelToTheLeftGoesBackwardLeft", {-60.0f, 0.0f}, Move::BackwardLeft},
                    SwipeCase{"FortyFiveDegreesIsSideways", {50.0f, 50.0f}, Move::ForwardRight}),
    [](const testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

// W alone would go forward. Getting D's move shows that a later key overrides an earlier one
// instead of being skipped once a key has matched.
TEST(PC2, WithSeveralKeysDownInOneFrameTheLastTestedWins) {
    HexRun run;
    run.input().PressKey(KeyCode::W);
    run.input().PressKey(KeyCode::D);
    run.t.Step();
    EXPECT_EQ(run.controller().CurrentMove(), Move::BackwardRight);
}

TEST(PC2, TheHopRisesOnTheCurveIgnoresInputAndLandsExactly) {
    HexRun run;
    run.Key(KeyCode::W);
    run.t.Step(2);
    EXPECT_GT(run.at().y, 0.2f) << "in the air";
    // Pressed while the walker is still in the air, so it must have no effect, either now or after
    // the landing.
    run.Key(KeyCode::E);
    run.WaitUntilLanded();
    EXPECT_EQ(run.at(), HexGrid::Centre(0, 1));
    // Three more frames would give a remembered key time to start a second hop.
    run.t.Step(3);
    EXPECT_EQ(run.at(), HexGrid::Centre(0, 1)) << "a key during the hop is not kept for later";
}

TEST(PC2, TheLabelShowsThePointerGoingDownAndUp) {
    HexRun run;
    Text& label = *run.t.scene().Find("TextInfo")->GetComponent<Text>();
    run.input().PressMouseButton(0);
    run.t.Step();
    EXPECT_EQ(label.text, "Mouse Down");
    run.input().ReleaseMouseButton(0);
    run.t.Step();
    EXPECT_EQ(label.text, "Mouse Up");
}

TEST(PC2, OnAPhoneTheFirstTouchSwipesAndTheKeysAreNotRead) {
    HexRun run;
    // From here on the input counts as a phone's, so the W below must do nothing although it is
    // pressed as usual.
    run.input().SetRunKind(false, true);
    run.Key(KeyCode::W);
    EXPECT_FALSE(run.controller().IsMoving());
    run.input().SetTouches({{0, {200.0f, 300.0f}, TouchPhase::Began}});
    run.t.Step();
    // The finger travels from (200, 300) to (140, 340), a drag of (-60, 40). That is about 72
    // pixels long, to the left and upwards, and flatter than 45 degrees, so it reads as
    // ForwardLeft.
    run.input().SetTouches({{0, {140.0f, 340.0f}, TouchPhase::Ended}});
    run.t.Step();
    run.input().SetTouches({});
    EXPECT_EQ(run.controller().CurrentMove(), Move::ForwardLeft);
    run.WaitUntilLanded();
    EXPECT_EQ(run.at(), HexGrid::Centre(-1, 0));
}

// The start cell alone, a boulder on the cell ahead, and the curve the test asks for.
SceneBuilder Islet(const Curve& curve) {
    // The curve is captured by value, because the builder is run after this function has returned
    // and the callers pass a temporary.
    return [curve](Scene& scene) {
        scene.Instantiate(HexTemplates::Tile(), HexGrid::Centre(0, 0));
        scene.Instantiate(HexTemplates::Tile(), HexGrid::Centre(1, 0));
        // The boulder shares this cell with a tile, so ground does exist there but the walker
        // meets the boulder first. Cell (-1, 0) gets nothing at all, which is where Q leads.
        scene.Instantiate(HexTemplates::Tile(), HexGrid::Centre(0, 1));
        scene.Instantiate(HexTemplates::Rock(), HexGrid::Centre(0, 1));
        scene.CreateObject("Walker").AddComponent<PC2>().curve = curve;
    };
}

TEST(PC2, AMoveWithNoGroundBelowHopsInPlaceAndNamesWhatItFound) {
    HexRun run(Islet(Curve::Constant(0.0f)));
    run.Key(KeyCode::W);
    EXPECT_EQ(PC2::targetPosition, Vec3(0.0f)) << "a boulder is no ground";
    run.WaitUntilLanded();
    EXPECT_EQ(run.at(), Vec3(0.0f));
    EXPECT_EQ(run.t.app().log().Lines().back(), HexTemplates::kRock);

    // Counted before the second move, so that a line added for the empty cell would show.
    const size_t lines = run.t.app().log().Lines().size();
    run.Key(KeyCode::Q);
    run.WaitUntilLanded();
    EXPECT_EQ(run.at(), Vec3(0.0f));
    EXPECT_EQ(run.t.app().log().Lines().size(), lines) << "nothing at all below: nothing to name";
}

TEST(PC2, AHopCurveThatNeverComesBackToZeroStillLandsOnTheCell) {
    // The height stays at 0.5 throughout, so the end of the hop cannot be recognised by the curve
    // returning to zero.
    HexRun run(Islet(Curve::Constant(0.5f)));
    run.Key(KeyCode::E);
    // Starts at 1 because Key has already run the first frame of the hop. A tenth of a second is 6
    // frames at 60 a second, and the limit of 7 leaves one to spare.
    int frames = 1;
    for (; frames < 60 && run.controller().IsMoving(); ++frames) run.t.Step();
    EXPECT_FALSE(run.controller().IsMoving());
    EXPECT_LE(frames, 7) << "move time 1 comes after a tenth of a second";
    EXPECT_EQ(run.at(), HexGrid::Centre(1, 0));
}

}  // namespace
