/*
 * Turns the slider's decibels into its label, once at the start and again on each call of Show.
 */
#include "frontend/VolumeReadout.h"

#include <string>

#include "frontend/VolumeTravel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void VolumeReadout::Start() {
    if (Slider* shown = slider.Get()) Show(shown->Value());
}

void VolumeReadout::Show(float decibels) {
    Text* label = text.Get();
    if (!label) return;
    // Silence is tested apart because low levels also round to zero: -79 dB gives "0%", not "Off".
    label->text = decibels <= AudioMixer::kSilentDecibels
                      ? "Off"
                      : std::to_string(VolumeTravel::PercentOf(decibels)) + "%";
}
