/*
 * Keeps the time and draw calls of each added frame and turns them into frame rates, a mean, a
 * maximum and a one-line summary, with zeros when nothing was added.
 */
#include "desktop/FrameTimings.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

void FrameTimings::Add(double frameSeconds, int drawCalls) {
    seconds_.push_back(frameSeconds);
    drawCalls_.push_back(drawCalls);
}

double FrameTimings::SecondsAtShare(double share) const {
    if (seconds_.empty()) return 0.0;
    // nth_element reorders its input, so it works on a copy and seconds_ keeps its order.
    std::vector<double> sorted = seconds_;
    // The index rounds down: with 10 frames, a share of 0.95 gives 8.55 and so index 8, the ninth
    // shortest time.
    const auto index = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

double FrameTimings::MedianFramesPerSecond() const {
    const double median = SecondsAtShare(0.5);
    return median > 0.0 ? 1.0 / median : 0.0;
}

double FrameTimings::SlowFramesPerSecond() const {
    // Slow frames have long times, so a high share of the times gives the low frame rate: 0.02
    // seconds here means 50 fps.
    const double slow = SecondsAtShare(0.95);
    return slow > 0.0 ? 1.0 / slow : 0.0;
}

double FrameTimings::MeanDrawCalls() const {
    if (drawCalls_.empty()) return 0.0;
    return static_cast<double>(std::accumulate(drawCalls_.begin(), drawCalls_.end(), 0LL)) /
           static_cast<double>(drawCalls_.size());
}

int FrameTimings::MostDrawCalls() const {
    return drawCalls_.empty() ? 0 : *std::max_element(drawCalls_.begin(), drawCalls_.end());
}

std::string FrameTimings::Summary() const {
    char text[256];
    std::snprintf(text, sizeof(text),
                  "frames %d, median %.1f fps, 95%% of frames at %.1f fps or better, draw calls %.1f a frame "
                  "(at most %d)",
                  Count(), MedianFramesPerSecond(), SlowFramesPerSecond(), MeanDrawCalls(), MostDrawCalls());
    return text;
}
