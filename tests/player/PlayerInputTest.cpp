/*
 * Checks how swipes and keys become moves, and when they are ignored. Input goes through the
 * application's Input, a frame is stepped, and the outcome is read from the player's IsMoving, its
 * position or the static target position. A move is a hop followed by a rest, and the timing tests
 * place input within one or the other. Input in that span is lost unless eagerInput is set, which
 * keeps the last move asked for until the rest runs out; a frozen game keeps none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"

namespace {

constexpr Vec2 kFrom{270.0f, 400.0f};

// The player in the middle of the pad, ready to move; the fog held back.
struct ReadyWorld {
    PlayerWorld w;
    ReadyWorld() {
        w.HoldTheFog();
        w.t.Step();
    }
    // Where the move started by the last input heads, or the player's own cell if none started.
    Vec3 Heading() const {
        // The target position is static and means something only while a move is under way, so a
        // resting player answers with its own cell.
        return w.player->IsMoving() ? PlayerSquare::targetPosition : w.player->transform().Position();
    }
};

TEST(PlayerInput, SwipeLengthAndAngleChooseTheMove) {
    struct Case {
        const char* what;
        Vec2 drag;
        Vec3 heading;
    };
    // A drag must be longer than 50 px, and a tie between the axes goes sideways: {40, 40} is
    // about 56.6 px long at exactly 45 degrees and moves right, not forward.
    const Case cases[] = {
        {"a tap", {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"exactly 50 px", {0.0f, 50.0f}, {0.0f, 0.0f, 0.0f}},
        {"51 px up", {0.0f, 51.0f}, {0.0f, 0.0f, 1.0f}},
        {"down", {10.0f, -60.0f}, {0.0f, 0.0f, -1.0f}},
        {"45 degrees up and right", {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f}},
        {"45 degrees up and left", {-40.0f, 40.0f}, {-1.0f, 0.0f, 0.0f}},
        {"mostly left", {-80.0f, -30.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadyWorld r;
        r.w.Swipe(kFrom, kFrom + c.drag);
        EXPECT_EQ(r.Heading(), c.heading);
    }
}

TEST(PlayerInput, KeysInADevelopmentRunWithTheLastOfWSADWinning) {
    struct Case {
        std::vector<KeyCode> keys;
        Vec3 heading;
    };
    // The order in which keys are pressed does not decide. W, S, A and D rank in that order and
    // the later one wins, so A then S still goes left and S then W still goes back.
    const Case cases[] = {
        {{KeyCode::W}, {0.0f, 0.0f, 1.0f}},
        {{KeyCode::UpArrow}, {0.0f, 0.0f, 1.0f}},
        {{KeyCode::DownArrow}, {0.0f, 0.0f, -1.0f}},
        {{KeyCode::LeftArrow}, {-1.0f, 0.0f, 0.0f}},
        {{KeyCode::RightArrow}, {1.0f, 0.0f, 0.0f}},
        {{KeyCode::W, KeyCode::A, KeyCode::D}, {1.0f, 0.0f, 0.0f}},
        {{KeyCode::A, KeyCode::S}, {-1.0f, 0.0f, 0.0f}},
        {{KeyCode::S, KeyCode::W}, {0.0f, 0.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        ReadyWorld r;
        for (KeyCode key : c.keys) r.w.t.app().input().PressKey(key);
        r.w.t.Step();
        EXPECT_EQ(r.Heading(), c.heading) << KeyCodeName(c.keys.back());
    }
}

TEST(PlayerInput, KeysAreNeverReadOutsideADevelopmentRun) {
    for (bool mobile : {true, false}) {
        ReadyWorld r;
        // The first argument turns the development run off; both values of the second are tried,
        // so keys stay dead on mobile and elsewhere alike.
        r.w.t.app().input().SetRunKind(false, mobile);
        r.w.Key(KeyCode::W);
        EXPECT_FALSE(r.w.player->IsMoving());
        r.w.Swipe(kFrom, kFrom + Vec2(0.0f, 120.0f));  // swipes still move
        EXPECT_TRUE(r.w.player->IsMoving());
    }
}

TEST(PlayerInput, KeysWaitAQuarterSecondAfterAPressAndNothingMovesWhileHeld) {
    ReadyWorld r;
    r.w.Press(kFrom);
    r.w.t.StepSeconds(0.2);
    // Only 0.2 s after the press, so this key falls inside the quarter second and is dropped, not
    // saved up: two seconds later there is still no move.
    r.w.Key(KeyCode::W);
    EXPECT_FALSE(r.w.player->IsMoving());
    r.w.t.StepSeconds(2.0);
    EXPECT_FALSE(r.w.player->IsMoving());
    // The pointer was never released, so a held press blocks keys just for that first quarter
    // second.
    r.w.Key(KeyCode::W);
    EXPECT_TRUE(r.w.player->IsMoving());
}

TEST(PlayerInput, InputDuringAnActionOrItsRestIsLost) {
    ReadyWorld r;
    r.w.Swipe(kFrom, kFrom + Vec2(0.0f, 120.0f));
    r.w.t.StepSeconds(0.2);
    r.w.Swipe(kFrom, kFrom + Vec2(120.0f, 0.0f));  // during the hop
    r.w.t.StepSeconds(0.4);
    ASSERT_FALSE(r.w.player->IsMoving());
    // Makes sure the next swipe really falls in the rest, with the hop over and time still to
    // wait.
    ASSERT_GT(r.w.player->WaitTime(), 0.0f);
    r.w.Swipe(kFrom, kFrom + Vec2(120.0f, 0.0f));  // during the rest
    r.w.Key(KeyCode::D);
    r.w.t.StepSeconds(1.0);
    EXPECT_FALSE(r.w.player->IsMoving());
    // One cell forward is the first swipe alone; a kept sideways swipe or D would have moved x as
    // well.
    EXPECT_EQ(r.w.player->transform().Position(), Vec3(0.0f, 0.0f, 1.0f));
}

TEST(PlayerInput, PressDuringTheRestAndReleaseAfterItMakeASwipe) {
    ReadyWorld r;
    r.w.Swipe(kFrom, kFrom + Vec2(0.0f, 120.0f));
    r.w.t.StepSeconds(0.6);
    const float restLeft = r.w.player->WaitTime();
    ASSERT_GT(restLeft, 0.0f);
    r.w.Press(kFrom);
    // Press takes one frame of 1/60 s, and the rest must shrink by just that much.
    EXPECT_FLOAT_EQ(r.w.player->WaitTime(), restLeft - 1.0f / 60.0f)
        << "the rest counts down through the press";
    // Long enough to outlast the rest with the pointer still down, so the release comes when the
    // player may move again.
    r.w.t.StepSeconds(0.5);
    r.w.Release(kFrom + Vec2(-120.0f, 0.0f));
    EXPECT_TRUE(r.w.player->IsMoving());
    // The player stands at (0, 0, 1) after the hop, so a swipe left heads for (-1, 0, 1).
    EXPECT_EQ(PlayerSquare::targetPosition, Vec3(-1.0f, 0.0f, 1.0f));
}

// Pause, the level-up panel, a rest: whatever freezes the game, a key or a swipe meanwhile starts
// no move that would play out on resume.
TEST(PlayerInput, KeysAndSwipesStartNoMoveWhileTheGameIsFrozen) {
    ReadyWorld r;
    r.w.t.app().time().SetTimeScale(0.0f);
    r.w.Key(KeyCode::W);
    r.w.Swipe(kFrom, kFrom + Vec2(120.0f, 0.0f));
    EXPECT_FALSE(r.w.player->IsMoving());
    r.w.t.app().time().SetTimeScale(1.0f);
    // A second of running time gives a move wrongly saved during the freeze the chance to show
    // itself.
    r.w.t.StepSeconds(1.0);
    EXPECT_FALSE(r.w.player->IsMoving());
    EXPECT_EQ(r.w.player->transform().Position(), Vec3(0.0f));
    r.w.Key(KeyCode::W);
    EXPECT_TRUE(r.w.player->IsMoving());
}

}  // namespace

// A player who swipes forward every 0.3 s for 10 s. Without the option a swipe during a hop or its
// rest is lost; with it the last one is made as the rest runs out, so the hops follow each other a
// whole cycle (hop and rest) apart and never faster.
TEST(PlayerInput, EagerInputMakesTheMoveKeptDuringAHopAndItsRestWhenTheRestRunsOut) {
    struct Case {
        bool eager;
        int hops;
    };
    // A cycle is 60 frames and the releases come at frames 1, 19, 37, 55, 73. Without the option
    // the next hop waits for frame 73, a cycle of 72, and 8 hops land in 600 frames; with it the
    // next starts at 61, and 10 land.
    for (const Case c : {Case{false, 8}, Case{true, 10}}) {
        SCOPED_TRACE(c.eager ? "eager" : "as designed");
        ReadyWorld r;
        r.w.player->eagerInput = c.eager;
        std::vector<long long> starts;
        bool wasMoving = false;
        for (long long frame = 0; frame < 600; ++frame) {
            Input& input = r.w.t.app().input();
            // At 60 frames a second 18 frames are 0.3 s: the press falls on one frame and the
            // release on the next.
            if (frame % 18 == 0) {
                input.SetPointerPosition(kFrom);
                input.PressMouseButton(0);
            } else if (frame % 18 == 1) {
                input.SetPointerPosition(kFrom + Vec2(0.0f, 120.0f));
                input.ReleaseMouseButton(0);
            }
            r.w.t.Step();
            // Records the frame in which a hop begins, not each frame it lasts.
            if (r.w.player->IsMoving() && !wasMoving) starts.push_back(frame);
            wasMoving = r.w.player->IsMoving();
        }
        EXPECT_EQ(r.w.player->distanceZ, c.hops) << "hops landed in 10 s";
        if (c.eager) {
            // Exactly one cycle apart: a larger gap would mean time lost after the rest, a smaller
            // one a rest cut short.
            for (size_t hop = 1; hop < starts.size(); ++hop) EXPECT_EQ(starts[hop] - starts[hop - 1], 60);
        }
    }
}

TEST(PlayerInput, EagerInputKeepsOnlyTheLastMoveAskedForAndNothingWhileFrozen) {
    ReadyWorld r;
    r.w.player->eagerInput = true;
    r.w.SwipeUp();
    r.w.Swipe(kFrom, kFrom + Vec2(120.0f, 0.0f));
    r.w.Swipe(kFrom, kFrom + Vec2(-120.0f, 0.0f));
    r.w.WaitUntilReady();
    // The first wait covers the hop up, the second the kept move that starts as its rest ends.
    r.w.WaitUntilReady();
    EXPECT_EQ(r.w.player->transform().Position(), Vec3(-1.0f, 0.0f, 1.0f)) << "up, then the last: left";

    r.w.SwipeUp();
    r.w.t.app().time().SetTimeScale(0.0f);
    // Swiped during a hop with the option on, so the freeze is the one reason for it to be
    // dropped.
    r.w.Swipe(kFrom, kFrom + Vec2(120.0f, 0.0f));
    r.w.t.app().time().SetTimeScale(1.0f);
    r.w.WaitUntilReady();
    r.w.t.StepSeconds(1.0);
    EXPECT_EQ(r.w.player->transform().Position(), Vec3(-1.0f, 0.0f, 2.0f)) << "no move kept while frozen";
}
