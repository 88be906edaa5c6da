/*
 * Checks tweens from outside, by starting them on objects in an otherwise empty scene, stepping
 * whole frames and reading the objects back. A tween takes its options through chained calls, then
 * advances with each frame until it writes its exact end value and runs its completion step. The
 * tests cover motion shapes, looping, speed-based durations, delays and the two clocks, as well as
 * early ends through Kill, a destroyed target or a stale handle. Most expectations are frame
 * counts at 60 frames a second, so 0.5 s means 30 steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "support/TestApp.h"

namespace {

constexpr int kFramesPerSecond = 60;

// Loads an empty scene before each test, because the tween manager and the objects both belong to
// a scene. Tests add just the objects they need.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Load([](Scene&) {});
    }

    TweenManager& tweens() { return t.scene().tweens(); }
    Transform& MakeObject(const Vec3& position = Vec3(0.0f)) {
        Transform& transform = t.scene().CreateObject("Tweened").transform();
        transform.SetPosition(position);
        return transform;
    }
    // Rounds to a whole number of frames, so 1.25 s is exactly 75 steps and a product falling just
    // below a whole number doesn't lose a frame.
    void StepSeconds(double seconds) { t.Step(std::llround(seconds * kFramesPerSecond)); }
    // Angles come back within a single turn, so 420 degrees reads as 60 and tests of longer turns
    // must allow for the wrap.
    float Yaw(const Transform& transform) const { return transform.EulerAngles().y; }

    TestApp t;
};

TEST_F(TweenTest, HopPeaksAtItsHeightAndLandsExactlyOnTheEnd) {
    struct Case {
        int arcs;
        int frames;
        Vec3 end;
        float heightAtMiddle;  // one arc peaks half-way; two arcs touch down there
    };
    // In the third case the end lies 0.5 higher: half-way, the straight line has climbed 0.25 and
    // the arc adds its full height of 1, giving 1.25.
    for (const Case& c : {Case{1, 30, {0.0f, 0.0f, 1.0f}, 1.0f}, Case{2, 60, {0.3f, 0.0f, -2.7f}, 0.0f},
                          Case{1, 30, {1.0f, 0.5f, 0.0f}, 1.25f}}) {
        SCOPED_TRACE(c.arcs);
        Transform& hopper = MakeObject();
        int completions = 0;
        tweens().Hop(hopper, c.end, 1.0f, c.arcs, c.frames / 60.0f).SetEase(Ease::InOutSine).OnComplete([&] {
            ++completions;
        });

        float peak = 0.0f;
        // Stops one frame short of the end, so that the step after the loop can show the landing
        // and the completion falling on the very last frame.
        for (int frame = 1; frame < c.frames; ++frame) {
            t.Step();
            const float progress = EaseValue(Ease::InOutSine, static_cast<float>(frame) / c.frames);
            // Taking away the straight climb towards the end leaves the height of the arc alone.
            // With two arcs over 60 frames the eased progress reaches a quarter, the top of the
            // first arc, at frame 20, so a sampled frame does hit the peak.
            peak = std::max(peak, hopper.Position().y - c.end.y * progress);
            if (frame == c.frames / 2) {
                EXPECT_NEAR(hopper.Position().y, c.heightAtMiddle, 1e-5f);
            }
        }
        EXPECT_NEAR(peak, 1.0f, 1e-5f);
        EXPECT_EQ(completions, 0);
        t.Step();
        EXPECT_EQ(hopper.Position(), c.end);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, PunchesAndShakesReturnExactlyToTheStart) {
    // A fixed seed makes the shake take the same path on every run, so the bounds on its reach
    // below can't fail by chance.
    Random::Seed(7);
    Transform& mover = MakeObject({1.0f, 2.0f, 3.0f});
    Transform& spinner = MakeObject();
    spinner.SetEulerAngles({0.0f, 30.0f, 0.0f});
    const Quat spinnerStart = spinner.LocalRotation();
    Transform& grower = MakeObject();
    Transform& shaker = MakeObject({-4.0f, 0.0f, 9.0f});

    tweens().PunchPosition(mover, {0.0f, -1.0f, 0.0f}, 0.4f, 10, 1.0f);
    tweens().PunchRotation(spinner, {5.0f, 5.0f, 5.0f}, 0.3f, 10, 1.0f);
    tweens().PunchScale(grower, {0.1f, 0.1f, 0.1f}, 0.5f, 2, 0.1f);
    tweens().ShakePosition(shaker, 0.3f, 1.0f, 10, 90.0f, true);

    float furthestPunch = 0.0f;
    float furthestShake = 0.0f;
    float lowestScale = 1.0f;
    // The longest of the four, the scale punch, lasts 0.5 s or 30 frames. After 29 it is still
    // running, and the single step below must end it and leave nothing active.
    for (int frame = 0; frame < 29; ++frame) {
        t.Step();
        furthestPunch = std::max(furthestPunch, std::abs(mover.Position().y - 2.0f));
        furthestShake = std::max(furthestShake, glm::length(shaker.Position() - Vec3(-4.0f, 0.0f, 9.0f)));
        lowestScale = std::min(lowestScale, grower.LocalScale().x);
    }
    EXPECT_GT(furthestPunch, 0.3f);
    EXPECT_LE(furthestPunch, 1.0f);
    EXPECT_GT(furthestShake, 0.3f);
    EXPECT_LE(furthestShake, 1.0f + 1e-5f);
    // An elasticity of 0.1 lets the scale swing back below its start by a tenth of the push at most.
    EXPECT_LT(lowestScale, 1.0f);
    // A tenth of the 0.1 push is 0.01; the remaining 0.001 is slack.
    EXPECT_GE(lowestScale, 1.0f - 0.011f);

    t.Step();
    EXPECT_EQ(mover.Position(), Vec3(1.0f, 2.0f, 3.0f));
    // The dot product of two equal unit quaternions is 1, which allows for rounding where an exact
    // comparison would not.
    EXPECT_NEAR(glm::dot(spinner.LocalRotation(), spinnerStart), 1.0f, 1e-6f);
    EXPECT_EQ(grower.LocalScale(), Vec3(1.0f));
    EXPECT_EQ(shaker.Position(), Vec3(-4.0f, 0.0f, 9.0f));
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, IncrementalRotationKeepsTurningPastAFullTurn) {
    // Towards the world heading 120 from 0: each repetition adds another 120 degrees.
    Transform& rotater = MakeObject();
    tweens()
        .Rotate(rotater, {0.0f, 120.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // Two and a half repetitions of 120 degrees make 300.
    StepSeconds(2.5);
    EXPECT_NEAR(Yaw(rotater), 300.0f, 0.05f);
    StepSeconds(1.0);
    EXPECT_NEAR(Yaw(rotater), 60.0f, 0.05f);  // 420 degrees in all

    Transform& spinner = MakeObject();
    tweens()
        .RotateBy(spinner, {0.0f, 270.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    StepSeconds(1.5);
    EXPECT_NEAR(Yaw(spinner), 45.0f, 0.05f);  // 270 + 135
    EXPECT_TRUE(tweens().IsTweening(spinner));
}

TEST_F(TweenTest, IncrementalHalfTurnsGoOnTurningTheSameWay) {
    // Half a turn either way is shortest; whichever is taken, every repetition must take it too.
    Transform& rotater = MakeObject();
    tweens()
        .Rotate(rotater, {0.0f, 180.0f, 0.0f}, 3.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    float previous = Yaw(rotater);
    float firstStep = 0.0f;
    // Each step of 0.75 s is a quarter of a repetition, or 45 degrees, and twelve of them span
    // three repetitions. A change of direction at a seam would show as a step of the opposite
    // sign.
    for (int quarter = 1; quarter <= 12; ++quarter) {
        StepSeconds(0.75);
        // Brings the difference into the range from -180 to 180, so going from 337.5 to 22.5
        // counts as 45 degrees and not as -315.
        float step = std::remainder(Yaw(rotater) - previous, 360.0f);
        if (quarter == 1) firstStep = step;
        EXPECT_NEAR(step, firstStep, 0.05f) << "quarter " << quarter;
        previous = Yaw(rotater);
    }
    EXPECT_NEAR(std::abs(firstStep), 45.0f, 0.05f);
}

TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
    struct Case {
        const char* name;
        int count;
        LoopType type;
        double seconds;
        float x;
        bool done;
    };
    // The move runs from 0 to 1 in one second, so the whole seconds give the play and the rest the
    // place within it. The endless yoyo at 3.5 s is half-way through its fourth play, a backward
    // one, and stands at 0.5; the incremental one at 1.5 s has added one full play and half of the
    // next.
    const Case cases[] = {
        {"restart, part-way", 3, LoopType::Restart, 1.25, 0.25f, false},
        {"restart, all plays", 3, LoopType::Restart, 3.0, 1.0f, true},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 0.75f, false},
        {"yoyo, back at the start", 2, LoopType::Yoyo, 2.0, 0.0f, true},
        {"yoyo, endless", -1, LoopType::Yoyo, 3.5, 0.5f, false},
        {"incremental, second play", 2, LoopType::Incremental, 1.5, 1.5f, false},
        {"incremental, all plays", 2, LoopType::Incremental, 2.0, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& mover = MakeObject();
        int completions = 0;
        tweens().MoveX(mover, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.count, c.type).OnComplete([&] {
            ++completions;
        });
        StepSeconds(c.seconds);
        EXPECT_NEAR(mover.Position().x, c.x, 1e-4f);
        EXPECT_EQ(completions, c.done ? 1 : 0);
        // Cases that are not done yet still hold a reference to this pass's counter, so their
        // tweens must be gone before it goes out of scope.
        tweens().Kill(mover);
    }
}

TEST_F(TweenTest, SpeedBasedTweenLastsDistanceOverSpeed) {
    // Two units at ten units a second: a fifth of a second.
    Transform& projectile = MakeObject({0.0f, 0.5f, 0.0f});
    bool arrived = false;
    Tween& flight = tweens().Move(projectile, {0.0f, 0.5f, 2.0f}, 10.0f).SetSpeedBased().OnComplete([&] {
        arrived = true;
    });
    // Eleven frames are about 0.183 s, just short of the 0.2 s flight; the twelfth ends it. The
    // duration is read while the tween is still running.
    t.Step(11);
    EXPECT_FLOAT_EQ(flight.Duration(), 0.2f);
    EXPECT_FALSE(arrived);
    t.Step();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(projectile.Position(), Vec3(0.0f, 0.5f, 2.0f));

    // One local axis: five units at three a second.
    Transform& arrow = MakeObject();
    // With a speed-based tween the last number is the speed, not the duration, so this one lasts 5
    // / 3, about 1.67 s.
    Tween& shot = tweens().MoveLocalZ(arrow, 5.0f, 3.0f).SetSpeedBased();
    t.Step();
    EXPECT_NEAR(shot.Duration(), 5.0f / 3.0f, 1e-6f);
}

TEST_F(TweenTest, WholeVectorsAndColoursAddUpAndMeasureTheirChangeLikeFloats) {
    Transform& mover = MakeObject();
    tweens().Move(mover, {1.0f, 2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    GameObject& tint = t.scene().CreateObject("Tint");
    Color color = Color::Clear();
    tweens()
        .To(
            tint, [&] { return color; }, [&](Color value) { color = value; }, Color{0.25f, 0.5f, 0.0f, 1.0f},
            1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    StepSeconds(2.0);
    EXPECT_EQ(mover.Position(), Vec3(2.0f, 4.0f, 4.0f));
    // Two plays add the end colour twice to a start of all zeros. Alpha reaches 2, so adding up
    // doesn't clamp the channels.
    EXPECT_EQ(color, (Color{0.5f, 1.0f, 0.0f, 2.0f}));

    // Over all four channels: a change of 0.5 at 2 a second lasts a quarter of a second.
    Tween& fade = tweens()
                      .To(
                          tint, [&] { return color; }, [&](Color value) { color = value; },
                          color + Color{0.3f, 0.0f, 0.0f, 0.4f}, 2.0f)
                      .SetSpeedBased();
    t.Step();
    EXPECT_FLOAT_EQ(fade.Duration(), 0.25f);
}

TEST_F(TweenTest, KillCompletesOnlyWhenAskedAndRunsEachStepOnce) {
    Transform& arrow = MakeObject();
    int flights = 0;
    int spins = 0;
    // The step runs inside the outer Kill below. Its own Kill must not run this step again or
    // complete the spin twice, and the outer one must not sweep up the new upward move.
    tweens().MoveZ(arrow, 5.0f, 2.0f).OnComplete([&] {
        ++flights;
        // A completion step that completes its own target again, and starts a new tween on it.
        tweens().Kill(arrow, true);
        tweens().MoveY(arrow, 1.0f, 1.0f);
    });
    tweens().RotateBy(arrow, {0.0f, 90.0f, 0.0f}, 2.0f).OnComplete([&] { ++spins; });
    t.Step(10);

    tweens().Kill(arrow, true);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(arrow.Position().z, 5.0f);
    EXPECT_NEAR(Yaw(arrow), 90.0f, 1e-3f);
    EXPECT_TRUE(tweens().IsTweening(arrow));  // the move the step started lives on
    EXPECT_EQ(tweens().ActiveCount(), 1u);

    int stops = 0;
    // No frame has passed since the upward move began, so killing it without completing must leave
    // the arrow at this height.
    const float heightWhenKilled = arrow.Position().y;
    tweens().Kill(arrow, false);
    // Killed through its handle before its first frame, so the move may neither touch x nor report
    // completion. The 120 frames that follow are twice its duration.
    tweens().MoveX(arrow, 3.0f, 1.0f).OnComplete([&] { ++stops; }).Handle().Kill();
    t.Step(120);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(arrow.Position().y, heightWhenKilled);
    EXPECT_EQ(arrow.Position().x, 0.0f);
    EXPECT_FALSE(tweens().IsTweening(arrow));
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Transform& scaled = MakeObject();
    Transform& unscaled = MakeObject();
    Transform& delayed = MakeObject();
    tweens().MoveX(scaled, 1.0f, 1.0f);
    tweens().MoveX(unscaled, 1.0f, 1.0f).SetUnscaled();
    // Half of this delay passes before the freeze and half during it. That leaves 0.5 s of the
    // frozen second for a one-second move, so it must be caught on the way.
    tweens().MoveX(delayed, 1.0f, 1.0f).SetUnscaled().SetDelay(1.0f);
    t.Step(30);
    const float frozenAt = scaled.Position().x;

    t.app().time().SetTimeScale(0.0f);
    StepSeconds(1.0);
    EXPECT_EQ(scaled.Position().x, frozenAt);
    EXPECT_EQ(unscaled.Position().x, 1.0f);
    EXPECT_GT(delayed.Position().x, 0.0f);
    EXPECT_LT(delayed.Position().x, 1.0f);

    t.app().time().SetTimeScale(1.0f);
    // The scaled move had 0.5 s behind it when time stopped and needs exactly the other half; the
    // frozen second counted for nothing.
    StepSeconds(0.5);
    EXPECT_EQ(scaled.Position().x, 1.0f);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsSilently) {
    Transform& mover = MakeObject();
    GameObject& widgetObject = t.scene().CreateObject("Widget");
    auto& widget = widgetObject.AddComponent<Image>();
    int completions = 0;
    TweenHandle move =
        tweens().Move(mover, {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; }).Handle();
    tweens().Fade(widget, 0.0f, 5.0f).OnComplete([&] { ++completions; });
    t.Step(10);

    // Destroying the target ends its tween without a completion step. The five-second fade on the
    // other object is untouched and accounts for the one tween still active.
    t.scene().Destroy(mover.gameObject());
    t.Step(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 1u);

    t.scene().Destroy(widgetObject);
    t.Step();
    tweens().KillAll(true);  // completing asks for a live target too
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsOnTheSameClockAndTheStartIsTakenWhenItEnds) {
    Transform& mover = MakeObject();
    bool done = false;
    tweens().MoveX(mover, 2.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { done = true; });
    // The delay lasts 30 frames, so after 29 the mover hasn't been touched.
    t.Step(29);
    EXPECT_EQ(mover.Position().x, 0.0f);
    mover.SetPosition({1.0f, 0.0f, 0.0f});  // moved while the tween still waits
    // Frame 45 is 15 frames into a 30-frame move. From the new start of 1 to the end of 2 that is
    // 1.5; a start taken when the tween was made would give 1.0.
    t.Step(16);
    EXPECT_NEAR(mover.Position().x, 1.5f, 1e-4f);
    // Up to frame 59; delay and move together take 60.
    t.Step(14);
    EXPECT_FALSE(done);
    t.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(mover.Position().x, 2.0f);
}

TEST_F(TweenTest, TweensStartedInUpdateOrInACompletionStepEndTheirDurationLater) {
    // Chains two half-second tweens, the first from Start and the second from the first one's
    // completion step, and notes the frame in which each ends.
    struct Starter : Component {
        std::vector<long long> endFrames;
        void Start() override {
            tweens().ScaleX(transform(), 0.0f, 0.5f).OnComplete([this] {
                endFrames.push_back(time().FrameCount());
                tweens().ScaleX(transform(), 1.0f, 0.5f).OnComplete([this] {
                    endFrames.push_back(time().FrameCount());
                });
            });
        }
    };
    t.Step();
    // The component's Start runs in the next frame, so the durations are counted from that one.
    const long long firstFrame = t.app().time().FrameCount() + 1;
    Starter& starter = t.scene().CreateObject("Card").AddComponent<Starter>();
    t.Step(70);
    ASSERT_EQ(starter.endFrames.size(), 2u);
    EXPECT_EQ(starter.endFrames[0], firstFrame + 30);
    // The second tween ends 30 frames after the first, so starting it from a completion step
    // neither loses nor gains a frame.
    EXPECT_EQ(starter.endFrames[1], firstFrame + 60);
    EXPECT_EQ(starter.transform().LocalScale(), Vec3(1.0f));
}

TEST_F(TweenTest, WidgetFadesChangeOnlyTheirOwnMembersAndTheLaterTweenDecides) {
    GameObject& panel = t.scene().CreateObject("Panel");
    auto& text = panel.AddComponent<Text>();
    auto& image = panel.AddComponent<Image>();
    auto& group = panel.AddComponent<PanelGroup>();
    text.color = {0.2f, 0.4f, 0.6f, 1.0f};

    tweens().Fade(text, 0.0f, 1.0f);
    tweens().ColorTo(image, {1.0f, 0.0f, 0.0f, 0.5f}, 1.0f);
    tweens().FadeGroup(group, 1.0f, 3.0f).From(0.0f);
    EXPECT_EQ(group.alpha, 0.0f);  // the starting value shows at once
    t.Step(30);
    // Both fades write the same alpha from here on. After this second the long fade-in is still
    // under way, but the tween started later has the last word, so alpha ends at 0.
    tweens().FadeGroup(group, 0.0f, 1.0f);  // overlaps the long fade-in
    StepSeconds(1.0);

    // Only alpha has changed; the fade leaves the text's other three channels as they were.
    EXPECT_EQ(text.color, Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(image.color, Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_TRUE(tweens().IsTweening(group));
    EXPECT_FALSE(tweens().IsTweening(text));
    EXPECT_FALSE(tweens().IsTweening(panel));  // widget tweens belong to the widget
    tweens().Kill(group);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// The tween reaches its value only through the two functions, with the object serving as its
// owner. After 18 frames, or 0.3 s, the setter has received the exact end value.
TEST_F(TweenTest, FloatBetweenGetterAndSetterFromItsPresentValue) {
    GameObject& bar = t.scene().CreateObject("Bar");
    float fill = 0.25f;
    tweens().To(
        bar, [&] { return fill; }, [&](float value) { fill = value; }, 0.75f, 0.3f);
    t.Step(18);
    EXPECT_EQ(fill, 0.75f);
}

TEST_F(TweenTest, HandleStaysDeadWhenItsSlotIsReused) {
    Transform& mover = MakeObject();
    TweenHandle first = tweens().MoveX(mover, 1.0f, 0.1f).Handle();
    EXPECT_TRUE(first.IsActive());
    t.Step(6);
    EXPECT_FALSE(first.IsActive());
    TweenHandle second = tweens().MoveX(mover, 2.0f, 1.0f).Handle();
    // The first tween is over, and the second may have taken its slot. A handle has to tell the
    // two apart, or this Kill would end the wrong tween.
    first.Kill();
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, BadOptionsAreReportedAndLoseNothing) {
    // Every misuse below has its message announced here first, since one that wasn't expected
    // would fail the test.
    for (const char* misuse :
         {"A tween duration must be a finite number of seconds, at least 0, not -2",
          "Tween::SetDelay on Tweened: A tween delay must be a finite number of seconds, at "
          "least 0, not -1",
          "Tween::SetStart on Tweened: Tween option From(Vec3) does not fit this kind of tween",
          "Tween::SetSpeedBased on Tweened: Tween option SetSpeedBased does not fit",
          "on Bar: A speed-based tween needs a speed above 0, not 0"})
        t.ExpectDiagnostic(misuse);
    Transform& mover = MakeObject();
    int completions = 0;
    // Each wrong option is reported and the chain goes on. The negative duration and delay add no
    // waiting, so a single frame takes the move to its end and runs the completion step.
    tweens().MoveX(mover, 1.0f, -2.0f).From(Vec3(5.0f)).SetDelay(-1.0f).OnComplete([&] { ++completions; });
    tweens().ShakePosition(MakeObject(), 0.5f).SetSpeedBased();
    GameObject& bar = t.scene().CreateObject("Bar");
    float fill = 0.0f;
    // The last number is a speed of 0, from which no duration can be worked out. The value must
    // still arrive at its end instead of standing still forever.
    tweens()
        .To(
            bar, [&] { return fill; }, [&](float value) { fill = value; }, 1.0f, 0.0f)
        .SetSpeedBased();
    t.Step();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mover.Position().x, 1.0f);
    EXPECT_EQ(fill, 1.0f);
}

}  // namespace
