/*
 * Plays single hazards in small Lab scenes and checks health, damage by source, sounds and kills.
 * Lane and At build the layout text, LayoutFolder writes it to a file and Lab loads it and runs
 * the first frame. The tests then either step time and swipe by hand, or hand the controls to
 * Autoplay. The tests that use Autoplay fix the random seed before the Lab is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/HeadlessRunner.h"
#include "core/Random.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyManager.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "player/PlayerSquare.h"
#include "scenes/Tuning.h"
#include "scenes/TuningReader.h"
#include "scenes/lab/LabBench.h"
#include "survival/PlayerExperience.h"

namespace {

// A lane `width` cells wide and `rows` long with the player at its near end, in the middle, the
// fog held back, and the objects given as layout entries.
std::string Lane(int width, int rows, const std::string& objects) {
    // Lane(3, 2, "") gives the grid ["###", "###"] with the start at [1, 0]. The halving rounds
    // down, so a lane of 2 starts in column 1 and a lane of 1 in column 0.
    std::string grid;
    for (int z = 0; z < rows; ++z) grid += std::string(z ? ", " : "") + "\"" + std::string(width, '#') + "\"";
    return R"({"grid": [)" + grid + R"(], "start": [)" + std::to_string(width / 2) + R"(, 0], "objects": [)" +
           objects + R"(], "fog": {"chases": false}})";
}

// Makes one entry of the objects list; several must be joined with commas by the caller, as Lane
// puts the text between the brackets unchanged.
std::string At(const char* name, int x, int z) {
    return R"({"template": ")" + std::string(name) + R"(", "cell": [)" + std::to_string(x) + ", " +
           std::to_string(z) + "]}";
}

int Played(Lab& lab, const char* clip) {
    return dynamic_cast<HeadlessAudioDevice&>(lab.t.app().audio()).CountOf(clip);
}

// The built-in player on the lab for that long, as --autoplay plays it.
void Autoplayed(Lab& lab, double seconds) {
    // Both objects live only for this call, and the script captures them by reference, so the
    // runner must not be stepped after it returns.
    Autoplay autoplay;
    HeadlessRunner runner(lab.t.app(), 1.0f / 60.0f);
    runner.SetInputScript([&](Input&, long long, double now) { autoplay.Feed(lab.t.app(), now); });
    runner.StepSeconds(seconds);
}

TEST(HazardLab, ABeetleBesideThePlayerStrikesForItsAttackAndFallsToTwoStrikes) {
    LayoutFolder files;
    Lab lab(files.Write(Lane(3, 3, At("Beetle", 1, 1))));
    Enemy& beetle = *lab.t.scene().FindObjectOfType<Enemy>();
    // Copied now because the beetle is gone by the end of the test, and the reference with it.
    const int attack = beetle.attackPower;
    lab.t.StepSeconds(0.3);
    EXPECT_EQ(lab.player().health, 100 - attack);
    EXPECT_EQ(lab.player().damageTaken.Of(DamageTally::Source::Enemy), attack);
    EXPECT_EQ(Played(lab, "enemyStrike"), 1);

    for (int strike = 0; strike < 2; ++strike) {
        // A swipe counts only once the last action and its wait are over. The beetle is one cell
        // ahead of the player at [1, 0], so an upward drag goes straight at it.
        lab.WaitUntilReady();
        lab.Swipe({0.0f, 150.0f});
    }
    lab.WaitUntilReady();
    // Two more frames let the beetle's removal show in the scene before it is looked for.
    lab.t.Step(2);
    EXPECT_EQ(lab.t.scene().FindObjectOfType<Enemy>(), nullptr);
    EXPECT_EQ(lab.player().gameObject().GetComponent<EnemyManager>()->enemiesKilled, 1);
    EXPECT_NE(lab.t.scene().Find("EnemyPuff"), nullptr);
    EXPECT_EQ(Played(lab, "enemyDeath"), 1);
    // Its 10 experience make the first level.
    EXPECT_EQ(lab.t.scene().FindObjectOfType<PlayerExperience>()->CurrentLevel(), 2);
}

TEST(HazardLab, ABeetleStrikesAndFallsAsTheTuningSays) {
    // A copy of the shipped numbers, so the changes stay within this test. It must be changed
    // before it is given to Lab, which takes it as const.
    auto tuning = std::make_shared<Tuning>(*TuningReader::Shipped());
    tuning->enemies.beetle.attackPower = 17;
    tuning->enemies.beetle.health = 1;
    tuning->survival.startingHealth = 60;
    LayoutFolder files;
    Lab lab(files.Write(Lane(3, 3, At("Beetle", 1, 1))), tuning);
    lab.t.StepSeconds(0.3);
    EXPECT_EQ(lab.player().health, 60 - 17);

    // The beetle has already struck, so the player may still be busy, and the swipe waits its
    // turn.
    lab.WaitUntilReady();
    lab.Swipe({0.0f, 150.0f});
    lab.WaitUntilReady();
    lab.t.Step(2);
    EXPECT_EQ(lab.player().gameObject().GetComponent<EnemyManager>()->enemiesKilled, 1)
        << "one strike fells a beetle of 1 health";
}

TEST(HazardLab, ASpikeTrapOnThePlayersCellHurtsOnceEachCycle) {
    LayoutFolder files;
    Lab lab(files.Write(Lane(3, 3, At("SpikeTrap", 1, 0))));
    lab.t.StepSeconds(0.25);
    // The damage is measured, not written down, so the test holds for whatever the shipped spikes
    // do. The checks below need only that each strike costs the same.
    const int hit = 100 - lab.player().health;
    EXPECT_GT(hit, 0);
    // The checks fall at 0.25, 1.55 and 1.65 s. With 1.4 s between strikes, one that lands at 0.2
    // s is followed by the next at 1.6 s, between the last two checks.
    lab.t.StepSeconds(1.3);
    EXPECT_EQ(lab.player().health, 100 - hit) << "falling and hidden";
    lab.t.StepSeconds(0.1);  // the next strike, 1.4 s after the first
    EXPECT_EQ(lab.player().health, 100 - 2 * hit);
    EXPECT_EQ(lab.player().damageTaken.Of(DamageTally::Source::Spike), 2 * hit);
    EXPECT_EQ(Played(lab, "spike"), 2);
}

// The built-in player gets past each danger unhurt by it, and no slower than the fog allows.
TEST(HazardLab, TheBuiltInPlayerGetsPastEachDangerUnhurt) {
    struct Case {
        const char* what;
        int width;
        std::string objects;
        DamageTally::Source source;
    };
    // The spikes fill all three columns of row 4, so there is no way round them. The tower stands
    // in the player's own column. The flame thrower is in column 0, beside the player's column 1.
    const Case cases[] = {
        {"a row of spikes", 3,
         At("SpikeTrap", 0, 4) + "," + At("SpikeTrap", 1, 4) + "," + At("SpikeTrap", 2, 4),
         DamageTally::Source::Spike},
        {"an arrow tower firing down its lane", 3, At("ArrowTower", 1, 7), DamageTally::Source::Arrow},
        {"a flame sweeping the lane", 2, At("FlameThrower", 0, 5), DamageTally::Source::Fire},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded before the Lab is built, so that random draws made while it loads are repeatable
        // too.
        Random::Seed(11);
        LayoutFolder files;
        Lab lab(files.Write(Lane(c.width, 12, c.objects)));
        Autoplayed(lab, 25.0);
        // The lane's rows run from 0 to 11 and the dangers stand at rows 4, 7 and 5, so a distance
        // of 10 means the player is past them.
        EXPECT_GE(lab.player().distanceZ, 10);
        EXPECT_EQ(lab.player().damageTaken.Of(c.source), 0);
        Random::Reseed();
    }
}

TEST(HazardLab, TheBuiltInPlayerFightsItsWayPastABeetleInANarrowLane) {
    Random::Seed(11);
    LayoutFolder files;
    // One cell wide, so the beetle at row 4 blocks the only way and must be killed to reach row
    // 10.
    Lab lab(files.Write(Lane(1, 12, At("Beetle", 0, 4))));
    Autoplayed(lab, 25.0);
    EXPECT_EQ(lab.player().gameObject().GetComponent<EnemyManager>()->enemiesKilled, 1);
    EXPECT_GE(lab.player().distanceZ, 10);
    Random::Reseed();
}

}  // namespace
