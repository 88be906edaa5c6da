#pragma once

#include <map>
#include <string>
#include <string_view>

// Named, exposed float parameters of the game's mixer. "MyExposedParam" is the game's volume
// in decibels, from -80 (silent) to 0 (full level). Each parameter keeps to its own range.
class AudioMixer {
public:
    static constexpr std::string_view kVolumeParameter = "MyExposedParam";
    static constexpr float kSilentDecibels = -80.0f;

    AudioMixer();

    // Adds (or redefines) a parameter with its range and starting value.
    void Expose(std::string name, float minimum, float maximum, float value);
    // False, with nothing changed, for an unknown name or a value that is not a number.
    // A value outside the parameter's range is kept at the nearest end.
    bool SetFloat(std::string_view name, float value);
    // False, leaving out untouched, for an unknown name.
    bool GetFloat(std::string_view name, float& out) const;

    // The volume parameter as a linear gain: 0 at -80 dB, 1 at 0 dB.
    float VolumeGain() const;
    static float DecibelsToGain(float decibels);

    // A fresh voice number for a source that plays on its own voice.
    int AllocateVoice() { return ++lastVoice_; }

private:
    struct Parameter {
        float minimum;
        float maximum;
        float value;
    };

    std::map<std::string, Parameter, std::less<>> parameters_;
    int lastVoice_ = 0;
};
