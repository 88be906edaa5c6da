/*
 * Checks the sound of hazards through the headless audio device, which counts clips and records
 * the mix. One test crowds the player with brutes and holds the recorded mix to the limiter's
 * ceiling. The other runs the same three traps far from the player and near it, then kills the
 * player and expects silence from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Random.h"
#include "frontend/AudioManager.h"
#include "platform/audio/MixBus.h"
#include "platform/audio/PeakLimiter.h"
#include "player/PlayerSquare.h"
#include "scenes/lab/LabBench.h"

namespace {

// Takes absolute values, since a wave can clip below zero as well as above. An empty recording
// gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Three brutes around the player, striking as they please, with the game's music under them.
TEST(HazardSoundsLab, ThreeBrutesStrikingTogetherNeverClipTheMix) {
    Random::Seed(3);
    LayoutFolder files;
    Lab lab(files.Write(R"({"grid": ["#####", "#####", "#####", "#####", "#####"], "start": [2, 2],
        "objects": [{"template": "Brute", "cell": [1, 2]}, {"template": "Brute", "cell": [3, 2]},
                    {"template": "Brute", "cell": [2, 3]}],
        "fog": {"chases": false}})"));
    // Recording starts before the music and the fight, so their first samples are in the mix.
    lab.audio().StartRecordingMix();
    AudioManager::Instance->musicSrc->Play();
    lab.t.StepSeconds(8.0);
    const std::vector<float>& mix = lab.audio().RecordedMix();
    EXPECT_GE(lab.audio().CountOf("enemyStrike"), 6);
    // Shows that the limiter had work to do: if the sum never passed 1, the ceiling check below
    // would prove nothing.
    EXPECT_GT(lab.audio().mixBus()->LoudestSum(), 1.0f) << "strikes and hurts on top of each other";
    // The small allowance is for float rounding in the samples.
    EXPECT_LE(Peak(mix), PeakLimiter::kCeiling + 1e-6f);
    Random::Reseed();
}

// A lane five cells wide and twenty long, the player at the middle of its near end, each of the
// three traps in the left column at the given row, where none can reach the player.
std::string TrapsAtRow(int row) {
    std::string grid;
    for (int z = 0; z < 20; ++z) grid += std::string(z ? ", " : "") + R"("#####")";
    std::string objects;
    for (const char* trap : {"SpikeTrap", "ArrowTower", "FlameThrower"}) {
        objects += std::string(objects.empty() ? "" : ", ") + R"({"template": ")" + trap +
                   R"(", "cell": [0, )" + std::to_string(row) + "]}";
        // Each trap stands two rows beyond the last, so TrapsAtRow(12) uses rows 12, 14 and 16,
        // and TrapsAtRow(2) uses rows 2, 4 and 6, all within the 20 rows.
        row += 2;
    }
    return R"({"grid": [)" + grid + R"(], "start": [2, 0], "objects": [)" + objects +
           R"(], "fog": {"chases": false}})";
}

const char* const kTrapClips[] = {"spike", "arrow", "flame"};

TEST(HazardSoundsLab, TrapsAreHeardNearThePlayerOnlyAndFallSilentAtItsDeath) {
    LayoutFolder files;
    {
        SCOPED_TRACE("in view, but farther ahead than a trap is heard");
        // The block ends this Lab before the next is built; the player's state is partly static,
        // as PlayerSquare::isDead is, and two living Labs would share it.
        Lab far(files.Write(TrapsAtRow(12), "far.json"));
        far.t.StepSeconds(6.0);
        for (const char* clip : kTrapClips) EXPECT_EQ(far.audio().CountOf(clip), 0) << clip;
    }
    Lab near(files.Write(TrapsAtRow(2), "near.json"));
    near.t.StepSeconds(6.0);
    for (const char* clip : kTrapClips) EXPECT_GT(near.audio().CountOf(clip), 0) << clip;
    EXPECT_EQ(near.player().health, 100) << "out of the traps' reach";

    near.player().TakeDamage(near.player().health);
    ASSERT_TRUE(PlayerSquare::isDead);
    // Forgets the clips counted while the player lived, so that the zeros below speak only of the
    // time after the death.
    near.audio().Clear();
    near.t.StepSeconds(6.0);
    for (const char* clip : kTrapClips)
        EXPECT_EQ(near.audio().CountOf(clip), 0) << clip << " after the death";
}

}  // namespace
