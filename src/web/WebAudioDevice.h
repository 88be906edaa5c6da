#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixBus.h"

// Plays the game's sounds through the page's Web Audio: an AudioContext at the mix's sample rate
// pulls blocks of the engine's master mix (MixBus) from the module, so the browser hears the
// same mix at the same master volume as the desktop. Browsers hold a page's sound until the
// player touches, clicks or presses a key; the context starts on the first of them. Everything
// runs on the page's one thread, so no lock guards the mix.
class WebAudioDevice : public AudioDevice {
public:
    // Null, with the reason in `error`, when the page has no Web Audio.
    static std::unique_ptr<WebAudioDevice> Open(std::string& error);
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    void PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void SetVoiceVolume(int voice, float volume) override;
    void StopVoice(int voice) override;
    void SetMasterGain(float gain) override;

    // The next `count` samples of the mix, for the page's audio callback.
    const float* Render(int count);

private:
    WebAudioDevice() = default;

    int context_ = 0;
    MixBus mix_;
    std::vector<float> block_;
};
