/*
 * Tests the last stage of sound output: the conversion of mixed samples to 16 bits, and a real
 * device whose output goes to a file. The second test plays three loud sounds together, closes the
 * device and then looks for the highest peak in what was written. That peak must lie under the
 * limiter's ceiling yet be high enough to show that something was played.
 */
#include "desktop/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/PeakLimiter.h"
#include "player/PlayerWorld.h"
#include "support/TestApp.h"

namespace {

TEST(SdlAudioDevice, MixedSamplesBecomeSixteenBitsKeptInRange) {
    struct Case {
        float mixed;
        Sint16 expected;
    };
    // Full scale maps to 32767 on both sides, so -1 gives -32767 and not -32768. Half scale is
    // 16383.5 and is expected as 16384; anything beyond full scale is held at the limit instead of
    // wrapping round.
    for (const Case& c : {Case{0.0f, 0}, Case{0.5f, 16384}, Case{1.0f, 32767}, Case{-1.0f, -32767},
                          Case{1.5f, 32767}, Case{-3.0f, -32767}}) {
        EXPECT_EQ(SdlAudioDevice::ToSample16(c.mixed), c.expected) << c.mixed;
    }
}

// Through SDL's disk driver, which writes what it is given to a file as a sound card would play it.
TEST(SdlAudioDevice, ThreeEnemyStrikesAtOnceReachTheCardUnclipped) {
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-disk-audio");
    const std::string file = (folder / "out.raw").string();
    // SDL reads these variables when the audio device is opened, so they must be set before Open;
    // the 1 replaces a value that is already there.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        std::string error;
        std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error);
        ASSERT_TRUE(device) << error;
        const auto strike = PlayerWorld::Sounds()->Find("enemyStrike");
        for (int i = 0; i < 3; ++i) device->PlayOneShot(strike, 1.0f);
        // Playback runs in real time on its own, so the test waits half a second for the mix to
        // reach the file.
        SDL_Delay(500);
        EXPECT_EQ(device->Counts().Of("enemyStrike"), 3);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The division drops an odd byte at the end, so only whole samples are copied.
    std::vector<Sint16> samples(bytes.size() / sizeof(Sint16));
    std::copy_n(bytes.data(), samples.size() * sizeof(Sint16), reinterpret_cast<char*>(samples.data()));
    std::filesystem::remove_all(folder);
    ASSERT_FALSE(samples.empty());
    int loudest = 0;
    // Widening to int first leaves room for the absolute value of -32768, which 16 bits cannot
    // hold.
    for (const Sint16 sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    EXPECT_LE(loudest, SdlAudioDevice::ToSample16(PeakLimiter::kCeiling));
    EXPECT_GT(loudest, SdlAudioDevice::ToSample16(0.5f)) << "the strikes were heard";
}

}  // namespace
