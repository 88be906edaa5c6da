/*
 * Records the mix of a loud fight in the lab and checks that no sample goes over the limiter's
 * ceiling.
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
#include "scenes/LabBench.h"

namespace {

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Three brutes around the player, striking as they please, with the game's music under them.
TEST(HazardSoundsLab, ThreeBrutesStrikingTogetherNeverClipTheMix) {
    // The generator is shared, so it is seeded before the lab is built and reseeded at the end for
    // later tests.
    Random::Seed(3);
    LayoutFolder files;
    Lab lab(files.Write(R"({"grid": ["#####", "#####", "#####", "#####", "#####"], "start": [2, 2],
        "objects": [{"template": "Brute", "cell": [1, 2]}, {"template": "Brute", "cell": [3, 2]},
                    {"template": "Brute", "cell": [2, 3]}],
        "fog": {"chases": false}})"));
    lab.audio().StartRecordingMix();
    AudioManager::Instance->musicSrc->Play();
    lab.t.StepSeconds(8.0);
    const std::vector<float>& mix = lab.audio().RecordedMix();
    EXPECT_GE(lab.audio().CountOf("enemyStrike"), 6);
    // Shows that the limiter had work to do; without a sum above 1 the peak check below would
    // prove little.
    EXPECT_GT(lab.audio().mixBus()->LoudestSum(), 1.0f) << "strikes and hurts on top of each other";
    // The small margin allows for float rounding.
    EXPECT_LE(Peak(mix), PeakLimiter::kCeiling + 1e-6f);
    Random::Reseed();
}

}  // namespace
