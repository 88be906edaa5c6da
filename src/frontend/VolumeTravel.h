#pragma once

// The volume slider's travel against the mixer's decibels, so that equal moves of the handle sound
// like equal steps: the handle stands in proportion to loudness, which doubles with every 10 dB.
// Half way is -10 dB, a tenth of the way -33 dB; the left end is the mixer's silence, -80 dB.
class VolumeTravel {
public:
    // travel 0 to 1; decibels -80 to 0.
    static float DecibelsAt(float travel);
    static float TravelOf(float decibels);
    // The handle's place as a whole percentage, as the settings panel shows it.
    static int PercentOf(float decibels);

    static constexpr float kDecibelsPerDoubling = 10.0f;
};
