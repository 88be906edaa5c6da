#include "desktop/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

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

// Holds SDL's audio thread off the mix for as long as it lives.
class SdlAudioDevice::Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (!ChooseDriver(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(0));
    SDL_AudioSpec wanted{};
    wanted.freq = MixBus::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = device.get();
    // No changes allowed: where the card wants another format, SDL converts after the mix.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->mono_.resize(kBufferFrames);
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(SDL_AudioDeviceID device) : device_(device) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(Sint16) * kOutputChannels);
    static_cast<SdlAudioDevice*>(self)->Fill(reinterpret_cast<Sint16*>(stream), frames);
}

void SdlAudioDevice::Fill(Sint16* frames, int count) {
    // SDL keeps to the buffer size it was opened with; a larger request would only come from a
    // driver that changed its mind, and then costs one allocation.
    if (mono_.size() < static_cast<size_t>(count)) mono_.resize(static_cast<size_t>(count));
    const std::span<float> mixed(mono_.data(), static_cast<size_t>(count));
    mix_.Render(mixed);
    for (const float sample : mixed) {
        const Sint16 value = ToSample16(sample);
        for (int channel = 0; channel < kOutputChannels; ++channel) *frames++ = value;
    }
}

Sint16 SdlAudioDevice::ToSample16(float sample) {
    return static_cast<Sint16>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

void SdlAudioDevice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    bool started = false;
    {
        Lock lock(device_);
        started = mix_.PlayOneShot(clip, volume);
    }
    if (started) CountPlay(*clip);
}

void SdlAudioDevice::PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    bool started = false;
    {
        Lock lock(device_);
        started = mix_.PlayVoice(voice, clip, volume, loop);
    }
    if (started) CountPlay(*clip);
}

void SdlAudioDevice::SetVoiceVolume(int voice, float volume) {
    Lock lock(device_);
    mix_.SetVoiceVolume(voice, volume);
}

void SdlAudioDevice::StopVoice(int voice) {
    Lock lock(device_);
    mix_.StopVoice(voice);
}

void SdlAudioDevice::SetMasterGain(float gain) {
    Lock lock(device_);
    mix_.SetMasterGain(gain);
}
