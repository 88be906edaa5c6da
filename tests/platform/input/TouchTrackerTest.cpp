/*
 * Sends finger events to a TouchTracker and checks which touches and phases the Input shows on the
 * frames that follow. Events given to Handle show up in the Input only once BeginFrame runs, so
 * each test queues its events first and then reads one frame at a time.
 */
#include "platform/input/TouchTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Change = TouchTracker::Change;

// The phases of the touches each frame hands to the input.
std::vector<TouchPhase> NextFrame(TouchTracker& tracker, Input& input) {
    tracker.BeginFrame(input);
    std::vector<TouchPhase> phases;
    for (int i = 0; i < input.TouchCount(); ++i) phases.push_back(input.GetTouch(i).phase);
    return phases;
}

TEST(TouchTracker, ASwipeBeginsMovesRestsAndEnds) {
    TouchTracker tracker;
    Input input;
    tracker.Handle(7, Change::Down, {100.0f, 100.0f});
    EXPECT_EQ(NextFrame(tracker, input), std::vector{TouchPhase::Began});
    tracker.Handle(7, Change::Move, {100.0f, 180.0f});
    EXPECT_EQ(NextFrame(tracker, input), std::vector{TouchPhase::Moved});
    EXPECT_EQ(input.GetTouch(0).position, Vec2(100.0f, 180.0f));
    // No event came since the last frame, but the finger is still down, so its touch stays listed
    // as resting.
    EXPECT_EQ(NextFrame(tracker, input), std::vector{TouchPhase::Stationary});
    tracker.Handle(7, Change::Up, {100.0f, 190.0f});
    EXPECT_EQ(NextFrame(tracker, input), std::vector{TouchPhase::Ended});
    // An ended touch is shown for one frame and is gone on the next.
    EXPECT_TRUE(NextFrame(tracker, input).empty());
}

TEST(TouchTracker, ATapBetweenTwoFramesIsSeenBegunThenEnded) {
    TouchTracker tracker;
    Input input;
    tracker.Handle(1, Change::Down, {10.0f, 10.0f});
    tracker.Handle(1, Change::Up, {10.0f, 10.0f});
    // Both events came before this frame, so the lift waits for the next one; a reader that polls
    // phases would otherwise miss the beginning or the end.
    EXPECT_EQ(NextFrame(tracker, input), std::vector{TouchPhase::Began});
    EXPECT_EQ(NextFrame(tracker, input), std::vector{TouchPhase::Ended});
    EXPECT_TRUE(NextFrame(tracker, input).empty());
}

TEST(TouchTracker, OnlyTheFirstFingerLeadsThePointerAndStrayLiftsAreIgnored) {
    TouchTracker tracker;
    Input input;
    // Handle returns true here for finger 1 and false for finger 2, which goes down while finger 1
    // still leads.
    EXPECT_TRUE(tracker.Handle(1, Change::Down, {10.0f, 10.0f}));
    EXPECT_FALSE(tracker.Handle(2, Change::Down, {50.0f, 50.0f}));
    EXPECT_FALSE(tracker.Handle(2, Change::Move, {60.0f, 50.0f}));
    EXPECT_FALSE(tracker.Handle(9, Change::Up, {0.0f, 0.0f})) << "a finger never seen going down";
    // Fingers 1 and 2 count; the stray lift of finger 9 adds no touch.
    EXPECT_EQ(NextFrame(tracker, input).size(), 2u);
}

}  // namespace
