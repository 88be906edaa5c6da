/*
 * Drives the game through its menu, runs, deaths and pause panel with simulated touches, then
 * compares the kept history, the texts on the panels and the run report with what was played.
 * HistoryRun owns the app and supplies the moves: OpenMenu comes first because it registers the
 * scenes, then tests tap buttons, hop, and wait for the fog. Values needed after a scene change
 * are copied out beforehand, as the accessors look in whichever scene is current. The remaining
 * tests check daily seeds and dates, and histories read from files on disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/HistoryFileReader.h"
#include "app/RunReport.h"
#include "app/UiLocator.h"
#include "core/Random.h"
#include "frontend/DailyStrip.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamFollow.h"
#include "player/GroundProbe.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/game/RunHistoryRig.h"
#include "scenes/game/RunRecordKeeper.h"
#include "scenes/title/RecordsPanelBuilder.h"
#include "scenes/ui/UiKit.h"
#include "support/TestApp.h"

namespace fs = std::filesystem;

namespace {

// The real game from the title screen, played by scripted swipes on a phone-sized screen.
struct HistoryRun {
    TestApp t;
    // Runs before the menu is built, so the fixed date and the input kind are already in place
    // when scenes read them. The fixed seed makes the strips drawn in a test repeat from one
    // execution to the next.
    HistoryRun() {
        Random::Seed(kSeed);
        t.app().input().SetRunKind(false, true);
        t.app().skipIntro = true;
        t.app().today = "2026-12-26";
    }
    // Random is shared by the whole test process; without this the fixed seed would carry over
    // into whichever test runs next.
    ~HistoryRun() { Random::Reseed(); }
    static constexpr uint64_t kSeed = 11;

    // Call once, before any Tap or Enter. Scenes are registered first because LoadScene picks one
    // by index. A history to be charted must be handed to the app before this, as the menu is
    // built here.
    void OpenMenu() {
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        t.app().LoadScene(0);
        t.Step();
        t.StepSeconds(2.2);  // the menu takes presses once faded in
    }
    // The lookup is dereferenced unchecked, so this and keeper() are for the Game scene. Both
    // search again on each call, since Play Again and the menu bring in other objects.
    PlayerSquare& player() { return *t.scene().FindObjectOfType<PlayerSquare>(); }
    RunRecordKeeper& keeper() { return *t.scene().FindObjectOfType<RunRecordKeeper>(); }
    // Hands back the live component's own string, so compare it at once or copy it before stepping
    // or changing scene. A misspelt name is a null dereference, not a failed check.
    const std::string& text(const char* name) { return t.scene().Find(name)->GetComponent<Text>()->text; }
    RunHistory& history() { return t.app().history(); }

    // Each phase gets a frame of its own, so the game sees Began before Ended. The id stays 0
    // across calls, which makes a series of them one finger's gesture.
    void Touch(const Vec2& at, TouchPhase phase) {
        t.app().input().SetTouches({{0, at, phase}});
        t.app().input().SetPointerPosition(at);
        t.Step();
    }
    // The assertion leaves only this helper when the button can't be located: the failure is
    // recorded, but the calling test carries on with its next line.
    void Tap(const char* button) {
        std::optional<Vec2> at = UiLocator::CentreOf(t.app(), button);
        ASSERT_TRUE(at) << button;
        Touch(*at, TouchPhase::Began);
        Touch(*at, TouchPhase::Ended);
    }
    // Enters the game through a menu button; the game loads behind the black screen.
    void Enter(const char* button) {
        Tap(button);
        t.StepSeconds(2.5);
        t.Step(2);
    }
    // A gap gives no hit and anything without the Ground tag is refused, so both count as no way
    // on.
    bool GroundAt(const Vec3& cell) {
        std::optional<GroundProbe::Hit> hit = GroundProbe::At(t.scene().physics(), cell);
        return hit && hit->object->CompareTag("Ground");
    }
    // Forward where the strip goes on, else sideways towards a cell that leads on.
    void HopAhead(int hops) {
        // Looks at the row one cell ahead, trying no offset first and then the nearest columns.
        // With no ground straight ahead but some one column to the right, side becomes 1 and this
        // hop goes right; the next then finds ground at offset 0 and goes forward. Sideways hops
        // use up the count, so the distance gained can be less than hops. If no column leads on,
        // side stays 0 and the swipe is forward anyway.
        for (int hop = 0; hop < hops; ++hop) {
            const Vec3 at = player().transform().Position();
            float side = 0.0f;
            for (float dx : {0.0f, 1.0f, -1.0f, 2.0f, -2.0f}) {
                if (GroundAt(at + Vec3(dx, 0.0f, 1.0f))) {
                    side = dx;
                    break;
                }
            }
            // Only the sign of side matters: a way on two columns off takes one sideways hop now
            // and another on the next turn of the loop. The drag stays on one axis so its
            // direction is unambiguous.
            const Vec2 drag = side == 0.0f ? Vec2(0.0f, 150.0f) : Vec2(side > 0.0f ? 150.0f : -150.0f, 0.0f);
            const Vec2 from{270.0f, 380.0f};
            Touch(from, TouchPhase::Began);
            Touch(from + drag * 0.5f, TouchPhase::Moved);
            Touch(from + drag, TouchPhase::Ended);
            // Lets the hop finish and the wait after it run out, so the next swipe is not made
            // while the player can't take it. The 120-frame cap keeps a player who never settles
            // from hanging the test.
            for (int frame = 0; frame < 120 && (player().IsMoving() || player().WaitTime() > 0.0f); ++frame)
                t.Step();
        }
    }
    // Caught by a quicker fog.
    void StandUntilCaught() {
        t.scene().FindObjectOfType<CamFollow>()->killMoveSpeed = 4.0f;
        // Measured on the runner's clock, with a 20 s limit, so a fog that never arrives becomes a
        // failed assertion below and not an endless loop.
        const double idleFrom = t.runner().Seconds();
        while (!PlayerSquare::isDead && t.runner().Seconds() - idleFrom < 20.0) t.Step();
        ASSERT_TRUE(PlayerSquare::isDead);
        t.Step();
    }
    // The game-over panel with its buttons faded in, 10 s after the death.
    void StandUntilCaughtAndPanelShown() {
        StandUntilCaught();
        // The 0.2 s beyond the 10 leaves a margin, so the alpha is read after the fade has ended
        // and not on its last frame.
        t.StepSeconds(10.2);
    }
    float Alpha(const char* name) { return t.scene().Find(name)->GetComponent<Text>()->color.a; }
    // Destroyed objects can still be in the scene's list and would be counted as extra bars. The
    // pointers are borrowed from the scene and must not be used after it is left.
    std::vector<GameObject*> Bars() {
        std::vector<GameObject*> bars;
        for (const auto& object : t.scene().Objects()) {
            if (!object->IsDestroyed() && object->name == RecordsPanelBuilder::kBar)
                bars.push_back(object.get());
        }
        return bars;
    }
};

// The first run that gets anywhere beats the empty history's best; the panel says so once, for
// that run, and the next, shorter one says nothing. Both are kept with what they were.
TEST(RunHistoryScenario, RecordBeatenIsShownForThatRunOnly) {
    HistoryRun run;
    run.OpenMenu();
    run.Enter("ButtonPlay");
    // Copied now, because after Play Again keeper() finds the next run's keeper with a different
    // seed.
    const uint64_t seed = run.keeper().seed;
    run.HopAhead(5);
    const int distance = run.player().distanceZ;
    // At distance 0 there would be no record to announce, and the checks below would fail for the
    // wrong reason.
    ASSERT_GT(distance, 0);
    run.StandUntilCaughtAndPanelShown();
    EXPECT_EQ(run.text(RunHistoryRig::kRecordText), "New best: " + std::to_string(distance) + "!");
    EXPECT_EQ(run.Alpha(RunHistoryRig::kRecordText), 1.0f) << "faded in with the summary";
    EXPECT_EQ(run.text(RunHistoryRig::kSeedText), "Seed " + std::to_string(seed));
    const nlohmann::ordered_json report = RunReport::Build(run.t.app(), 0, 0.0);
    EXPECT_EQ(report["record"], true);
    EXPECT_EQ(report["history"], 1);

    run.Tap("ButtonPlayAgain");
    run.t.Step(2);
    // The flag is static and outlives the scene. Were it still set from the first death,
    // StandUntilCaught would return at once without a second run having been played.
    ASSERT_FALSE(PlayerSquare::isDead);
    EXPECT_NE(run.keeper().seed, seed) << "a new run draws a strip of its own";
    // No hop is made this time, so the run stays shorter than the first and can't beat its
    // distance.
    run.StandUntilCaught();
    EXPECT_EQ(run.keeper().textRecord->text, "");
    EXPECT_EQ(RunReport::Build(run.t.app(), 0, 0.0)["record"], false);

    ASSERT_EQ(run.history().Count(), 2u);
    const RunRecord& first = run.history().Runs()[0];
    EXPECT_EQ(first.distance, distance);
    EXPECT_EQ(first.seed, seed);
    EXPECT_EQ(first.cause, "fog");
    EXPECT_FALSE(first.daily);
    EXPECT_GT(first.seconds, 1.0);
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(run.history().Runs()[1].records, 0);
}

// Leaving through the pause panel ends the run too: it is kept alive, with no cause, and the menu
// it leads to charts it.
TEST(RunHistoryScenario, RunLeftForTheMenuIsKeptAndCharted) {
    HistoryRun run;
    run.OpenMenu();
    EXPECT_EQ(run.text(RecordsPanelBuilder::kBests), "No runs yet.\nYour best runs will show here.");
    run.Enter("ButtonPlay");
    run.HopAhead(3);
    const int distance = run.player().distanceZ;
    run.Tap("ButtonPause");
    run.Tap("ButtonPauseMainMenu");
    run.t.Step(2);
    ASSERT_EQ(run.t.app().ActiveSceneName(), "MainMenu");
    ASSERT_EQ(run.history().Count(), 1u);
    EXPECT_EQ(run.history().Runs()[0].cause, "");
    EXPECT_EQ(run.history().Runs()[0].distance, distance);
    // The gold picked up depends on the strip, so the expected figure comes from the history,
    // while the distance is the one seen during play.
    EXPECT_EQ(run.text(RecordsPanelBuilder::kBests), "Best " + std::to_string(distance) + "m     Best gold " +
                                                         std::to_string(run.history().BestGold()));
    EXPECT_EQ(run.Bars().size(), 1u);
}

// The date joined at run time shows that the seed depends on the characters and not on where the
// string is stored. The date lists cover a leap day in a leap year and in a common one, months and
// days out of range, a missing leading zero, another field order and an empty string.
TEST(RunHistoryScenario, DailySeedIsTheDatesAndChangesWithTheDay) {
    EXPECT_EQ(DailyStrip::SeedOf("2026-12-26"), 1243886772u);  // FNV-1a of the ten characters
    EXPECT_EQ(DailyStrip::SeedOf("2026-12-26"), DailyStrip::SeedOf(std::string("2026-12-") + "26"));
    EXPECT_NE(DailyStrip::SeedOf("2026-12-27"), DailyStrip::SeedOf("2026-12-26"));
    for (const char* date : {"2024-02-29", "2026-12-31", "0001-01-01"})
        EXPECT_TRUE(DailyStrip::ReadDate(date)) << date;
    for (const char* date :
         {"2026-02-29", "2026-13-01", "2026-12-32", "2026-1-05", "26-12-2026", "2026-12-00", ""})
        EXPECT_FALSE(DailyStrip::ReadDate(date)) << date;
}

// The Daily button plays the day's strip: the same seed for everyone that day, the day's own best
// in the history and on the menu.
TEST(RunHistoryScenario, DailyButtonPlaysTheDaysStripWithItsOwnBest) {
    HistoryRun run;
    run.OpenMenu();
    EXPECT_EQ(run.text(RecordsPanelBuilder::kDaily), "Daily 2026-12-26: not played yet");
    run.Enter("ButtonDaily");
    ASSERT_EQ(run.t.app().ActiveSceneName(), "Game");
    EXPECT_EQ(run.keeper().seed, DailyStrip::SeedOf("2026-12-26"));
    run.HopAhead(4);
    const int distance = run.player().distanceZ;
    run.StandUntilCaughtAndPanelShown();
    EXPECT_EQ(run.text(RunHistoryRig::kSeedText), "Daily strip of 2026-12-26, seed 1243886772");
    ASSERT_EQ(run.history().Count(), 1u);
    EXPECT_TRUE(run.history().Runs()[0].daily);
    // The records field is a set of bits. The first run in an empty history must set the distance
    // and daily bits; the gold bit is expected only if a coin was picked up on the way.
    EXPECT_EQ(run.history().Runs()[0].records,
              RunRecord::kBestDistance | RunRecord::kDailyBest |
                  (run.history().Runs()[0].gold > 0 ? RunRecord::kBestGold : 0));
    run.Tap("ButtonPlayAgain");
    run.t.Step(2);
    EXPECT_EQ(run.keeper().seed, DailyStrip::SeedOf("2026-12-26")) << "played again on the day's strip";
    EXPECT_TRUE(run.keeper().textSeed->text.empty()) << "told at the end of the run";
    // The second daily run is left without a hop, so it raises the count to 2 but leaves the day's
    // best at the first run's distance.
    run.Tap("ButtonPause");
    run.Tap("ButtonPauseMainMenu");
    run.t.Step(2);
    ASSERT_EQ(run.t.app().ActiveSceneName(), "MainMenu");
    EXPECT_EQ(run.history().Count(), 2u);
    EXPECT_EQ(run.text(RecordsPanelBuilder::kDaily),
              "Daily 2026-12-26: best " + std::to_string(distance) + "m");
    // Reloading the menu under a new date must drop the best shown, since that belongs to the day
    // before.
    run.t.app().today = "2026-12-27";
    run.t.app().LoadScene(0);
    run.t.Step(2);
    EXPECT_EQ(run.text(RecordsPanelBuilder::kDaily), "Daily 2026-12-27: not played yet");
}

// The stream is a temporary, closed and flushed at the end of its statement, so the text is on
// disk before the path is returned. An existing file of that name is overwritten, which the
// broken-file cases rely on.
fs::path WriteFile(const fs::path& directory, const std::string& name, const std::string& text) {
    std::ofstream(directory / name) << text;
    return directory / name;
}

// The Lab's and the screenshots' history: 35 runs from a file, of which the menu charts the last
// 30, the best in gold.
TEST(RunHistoryScenario, SeededHistoryChartsTheLastThirtyRunsWithTheBestMarked) {
    HistoryRun run;
    std::string runs = "[";
    // Run 20 gets 300 and the others 10 + i, so 44 at most. The last thirty are runs 5 to 34,
    // which keeps the best one inside the chart.
    for (int i = 0; i < 35; ++i) {
        runs += (i > 0 ? "," : "") + std::string(R"({"distance": )") +
                std::to_string(i == 20 ? 300 : 10 + i) + R"(, "gold": 3, "seed": 5})";
    }
    HistoryFileReader::Result read =
        HistoryFileReader::Read(WriteFile(run.t.dataDirectory(), "runs.json", runs + "]").string());
    ASSERT_TRUE(read.ok()) << read.error;
    run.t.app().UseHistory(std::move(read.history));
    run.OpenMenu();
    EXPECT_EQ(run.text(RecordsPanelBuilder::kBests), "Best 300m     Best gold 3");
    const auto bars = run.Bars();
    ASSERT_EQ(bars.size(), RecordsPanelBuilder::kLastRuns);
    int gold = 0;
    for (GameObject* bar : bars) gold += bar->GetComponent<Image>()->color == UiKit::kGold ? 1 : 0;
    EXPECT_EQ(gold, 1);
    EXPECT_TRUE(UiLocator::CentreOf(run.t.app(), RecordsPanelBuilder::kPanel)) << "shown on the screen";
    EXPECT_EQ(run.t.app().store().History().Count(), 0u) << "the player's own history is untouched";
}

TEST(RunHistoryScenario, BrokenHistoryFileNamesTheFileThePlaceAndWhatWasExpected) {
    const fs::path directory = TestApp::MakeTempDirectory("fogstep-history-file");
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is a fragment to be found in the message, not the whole of it. Places count from
    // zero, so a fault in the second run is reported at [1].
    const Case cases[] = {
        {R"({"distance": 3})", "the file: expected a list of runs"},
        {R"([{"distance": 3}, {"gold": 2}])", "[1].distance: missing"},
        {R"([{"distance": -3}])", "[0].distance: expected a whole number, 0 or more, got '-3'"},
        {R"([{"distance": 3, "daily": "yes"}])", "[0].daily: expected true or false"},
        {R"([{"distance": 3, "mood": 1}])", "[0]"},
        {"[", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path file = WriteFile(directory, "runs.json", c.text);
        const HistoryFileReader::Result read = HistoryFileReader::Read(file.string());
        EXPECT_FALSE(read.ok());
        EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
    // The checks in the loop are all EXPECTs, which don't leave the test, so the directory is
    // removed even when a case fails.
    fs::remove_all(directory);
}

}  // namespace
