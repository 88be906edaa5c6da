#pragma once

// Where the beats of a song in four-four time fall, in seconds from its start.
class SynthTempo {
public:
    static constexpr int kBeatsPerBar = 4;

    explicit SynthTempo(float beatsPerMinute) : secondsPerBeat_(60.0f / beatsPerMinute) {}

    float Beats(float beats) const { return beats * secondsPerBeat_; }
    float At(int bar, float beat) const { return Beats(static_cast<float>(bar * kBeatsPerBar) + beat); }

private:
    float secondsPerBeat_;
};
