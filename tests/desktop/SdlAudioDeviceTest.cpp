#include "desktop/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "player/PlayerWorld.h"
#include "scenes/AudioRig.h"

namespace {

float Peak(const std::string& clip) {
    const SoundBank::Clip found = PlayerWorld::Sounds()->Find(clip);
    EXPECT_TRUE(found) << clip;
    float peak = 0.0f;
    if (found) {
        for (const float sample : found->samples) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The worst case of each overlap a run hears often: every sound's peak on the same sample, the
// music at its source's volume and the effects at full volume.
TEST(SdlAudioDevice, UsualOverlapsStayBelowFullScaleEvenWithTheirPeaksTogether) {
    const float music = Peak("musicGame") * SdlAudioDevice::ChannelGain(AudioRig::kMusicVolume, 1.0f);
    const float effect = SdlAudioDevice::ChannelGain(1.0f, 1.0f);
    const std::vector<std::vector<std::string>> overlaps = {
        {"death", "walk1"}, {"death", "walk2"}, {"hurt1", "walk3"}, {"hurt3", "walk1"}, {"attack1", "walk2"}};
    for (const std::vector<std::string>& effects : overlaps) {
        float mixed = music;
        for (const std::string& clip : effects) mixed += Peak(clip) * effect;
        EXPECT_LT(mixed, 1.0f) << effects[0] << " and " << effects[1] << " over the music";
    }
}

TEST(SdlAudioDevice, ChannelGainScalesByTheMasterGainAndStaysInRange) {
    EXPECT_FLOAT_EQ(SdlAudioDevice::ChannelGain(1.0f, 1.0f), SdlAudioDevice::kMixHeadroom);
    EXPECT_FLOAT_EQ(SdlAudioDevice::ChannelGain(0.5f, 0.5f), 0.25f * SdlAudioDevice::kMixHeadroom);
    EXPECT_EQ(SdlAudioDevice::ChannelGain(-1.0f, 1.0f), 0.0f);
    EXPECT_EQ(SdlAudioDevice::ChannelGain(10.0f, 1.0f), 1.0f);
}

}  // namespace
