#pragma once

#include <string>
#include <vector>

// Frame times and draw calls of a windowed run, summed up for --bench and --stats.
class FrameTimings {
public:
    void Add(double frameSeconds, int drawCalls);
    int Count() const { return static_cast<int>(seconds_.size()); }
    double MedianFramesPerSecond() const;
    // The frame rate that 95 percent of the frames reached or beat.
    double SlowFramesPerSecond() const;
    double MeanDrawCalls() const;
    int MostDrawCalls() const;
    std::string Summary() const;

private:
    double SecondsAtShare(double share) const;

    std::vector<double> seconds_;
    std::vector<int> drawCalls_;
};
