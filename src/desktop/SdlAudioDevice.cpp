#include "desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr int kOneShotGroup = 1;

// Picks the first sound driver that finds a device. ALSA is skipped on a machine without sound
// cards and sndio when no server is set up, where each would only fill the terminal with its
// own complaints.
bool ChooseDriver(std::string& error) {
    if (std::getenv("SDL_AUDIODRIVER")) return true;
    const bool haveSoundCards = std::filesystem::exists("/dev/snd");
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string driver = SDL_GetAudioDriver(i);
        if (driver == "disk" || driver == "dummy" || driver == "sndio") continue;
        if (driver == "alsa" && !haveSoundCards) continue;
        if (SDL_AudioInit(driver.c_str()) != 0) continue;
        SDL_AudioQuit();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        return true;
    }
    error = "no sound driver found a device";
    return false;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (!ChooseDriver(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    constexpr int kFrequency = 44100;
    constexpr int kBufferFrames = 1024;
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kOneShotChannels + kVoiceChannels);
    // Channels 0 to 7 are kept for voices: a burst of one-shots never cuts the music.
    Mix_ReserveChannels(kVoiceChannels);
    Mix_GroupChannels(kVoiceChannels, kVoiceChannels + kOneShotChannels - 1, kOneShotGroup);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, format, channels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels) {}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = chunks_.find(clip.get()); found != chunks_.end()) return found->second.chunk;
    if (clip->samples.empty() || clip->sampleRate <= 0) return nullptr;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, 1, clip->sampleRate, format_,
                          static_cast<Uint8>(outputChannels_), frequency_) < 0) {
        return nullptr;
    }
    const int sourceBytes = static_cast<int>(clip->samples.size() * sizeof(float));
    convert.len = sourceBytes;
    convert.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<size_t>(sourceBytes) * static_cast<size_t>(std::max(convert.len_mult, 1))));
    if (!convert.buf) return nullptr;
    std::memcpy(convert.buf, clip->samples.data(), static_cast<size_t>(sourceBytes));
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        SDL_free(convert.buf);
        return nullptr;
    }
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(convert.buf, static_cast<Uint32>(convert.needed ? convert.len_cvt : convert.len));
    if (!chunk) {
        SDL_free(convert.buf);
        return nullptr;
    }
    // The chunk owns the converted samples from here on and frees them with itself.
    chunk->allocated = 1;
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

float SdlAudioDevice::ChannelGain(float volume, float masterGain) {
    return std::clamp(volume * masterGain * kMixHeadroom, 0.0f, 1.0f);
}

void SdlAudioDevice::ApplyVolume(int channel) {
    const float gain = ChannelGain(channelVolumes_[static_cast<size_t>(channel)], masterGain_);
    Mix_Volume(channel, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudioDevice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // The level is set before the sound starts, so it never plays at the channel's old level.
    const int channel = Mix_GroupAvailable(kOneShotGroup);
    if (channel < 0) return;
    channelVolumes_[static_cast<size_t>(channel)] = volume;
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, chunk, 0) >= 0) CountPlay(*clip);
}

int SdlAudioDevice::ChannelForVoice(int voice) {
    if (auto found = voiceChannels_.find(voice); found != voiceChannels_.end()) return found->second;
    for (int channel = 0; channel < kVoiceChannels; ++channel) {
        const bool taken = std::any_of(voiceChannels_.begin(), voiceChannels_.end(),
                                       [&](const auto& entry) { return entry.second == channel; });
        if (!taken) return voiceChannels_[voice] = channel;
    }
    // Every reserved channel has its voice: take over one that has gone quiet.
    for (auto it = voiceChannels_.begin(); it != voiceChannels_.end(); ++it) {
        if (!Mix_Playing(it->second)) {
            const int channel = it->second;
            voiceChannels_.erase(it);
            return voiceChannels_[voice] = channel;
        }
    }
    return -1;
}

void SdlAudioDevice::PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const int channel = ChannelForVoice(voice);
    if (channel < 0 || !clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_HaltChannel(channel);
    channelVolumes_[static_cast<size_t>(channel)] = volume;
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0) CountPlay(*clip);
}

void SdlAudioDevice::SetVoiceVolume(int voice, float volume) {
    auto found = voiceChannels_.find(voice);
    if (found == voiceChannels_.end()) return;
    channelVolumes_[static_cast<size_t>(found->second)] = volume;
    ApplyVolume(found->second);
}

void SdlAudioDevice::StopVoice(int voice) {
    auto found = voiceChannels_.find(voice);
    if (found != voiceChannels_.end()) Mix_HaltChannel(found->second);
}

void SdlAudioDevice::SetMasterGain(float gain) {
    if (gain == masterGain_) return;
    masterGain_ = gain;
    for (int channel = 0; channel < kOneShotChannels + kVoiceChannels; ++channel) ApplyVolume(channel);
}
