#pragma once

#include <array>
#include <cstddef>
#include <vector>

// A small mono room: four damped feedback delays in parallel, then two all-pass diffusers.
// It gives sounds a little space so they do not sound dry and boxed-in.
class SynthReverb {
public:
    // roomSize in [0, 1) sets how long the tail rings; damping in [0, 1] how quickly it darkens.
    SynthReverb(float roomSize, float damping, float sampleRate);

    // The room's answer to this input sample, without the dry sound. Inline: it runs over every
    // sample of the music.
    float Process(float input) {
        float sum = 0.0f;
        for (Comb& comb : combs_) sum += CombStep(comb, input);
        float output = sum * (1.0f / kCombs);
        for (AllPass& allPass : allPasses_) output = AllPassStep(allPass, output);
        return output;
    }

private:
    static constexpr int kCombs = 4;
    static constexpr int kAllPasses = 2;
    static constexpr float kAllPassFeedback = 0.5f;

    struct Comb {
        std::vector<float> line;
        std::size_t index = 0;
        float filtered = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t index = 0;
    };

    float CombStep(Comb& comb, float input) {
        const float delayed = comb.line[comb.index];
        comb.filtered = delayed + damping_ * (comb.filtered - delayed);
        comb.line[comb.index] = input + comb.filtered * feedback_;
        if (++comb.index == comb.line.size()) comb.index = 0;
        return delayed;
    }

    static float AllPassStep(AllPass& allPass, float input) {
        const float delayed = allPass.line[allPass.index];
        allPass.line[allPass.index] = input + delayed * kAllPassFeedback;
        if (++allPass.index == allPass.line.size()) allPass.index = 0;
        return delayed - input;
    }

    float feedback_;
    float damping_;
    std::array<Comb, kCombs> combs_;
    std::array<AllPass, kAllPasses> allPasses_;
};
