/*
 * Gathers stage times and per-frame triangle and fragment counts, and boils them down to medians
 * and percentiles. The Add methods store their values through Keep, which caps the memory, and the
 * readers hand a copy of the samples to AtShare, which picks one by rank. Summary puts the results
 * into words.
 */
#include "gl/FrameSplit.h"

#include <algorithm>
#include <cstdio>

// Once the vector is full, `next` marks the oldest sample, which the new one replaces. That breaks
// the order in time, which does no harm because AtShare looks only at rank.
void FrameSplit::Keep(std::vector<double>& samples, size_t& next, double value) {
    if (samples.size() < kMostSamples) {
        samples.push_back(value);
    } else {
        samples[next] = value;
        next = (next + 1) % kMostSamples;
    }
}

void FrameSplit::Add(FrameStage stage, double milliseconds) {
    const size_t index = StageIndex(stage);
    Keep(milliseconds_[index], next_[index], milliseconds);
    // Smoothed so the corner can be read while it changes every frame.
    constexpr double kSmoothing = 0.1;
    double& recent = recent_[index];
    // The first sample is taken whole, so the value need not climb from 0. After that, 20
    // following 10 gives 10 + (20 - 10) * 0.1 = 11.
    recent = milliseconds_[index].size() == 1 ? milliseconds : recent + (milliseconds - recent) * kSmoothing;
}

void FrameSplit::AddTriangles(long long triangles) {
    Keep(triangles_, nextTriangles_, static_cast<double>(triangles));
}

void FrameSplit::AddFragments(const std::array<long long, kFrameStageCount>& byStage) {
    long long fragments = 0;
    for (size_t i = 0; i < kFrameStageCount; ++i) {
        fragments += byStage[i];
        fragmentSums_[i] += static_cast<double>(byStage[i]);
    }
    ++fragmentFrames_;
    Keep(fragments_, nextFragments_, static_cast<double>(fragments));
    recentFragments_ = fragments;
}

double FrameSplit::AtShare(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    // Rounds to the nearest rank: ten values give index 5 for a share of 0.5 (4.5 + 0.5) and index
    // 9 for 0.95 (8.55 + 0.5 = 9.05). An empty list must return earlier, since size() - 1 would
    // wrap round.
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

double FrameSplit::Median(FrameStage stage) const {
    return AtShare(milliseconds_[StageIndex(stage)], 0.5);
}

double FrameSplit::Percentile95(FrameStage stage) const {
    return AtShare(milliseconds_[StageIndex(stage)], 0.95);
}

std::optional<double> FrameSplit::MedianFragments() const {
    if (fragments_.empty()) return std::nullopt;
    return AtShare(fragments_, 0.5);
}

std::string FrameSplit::Summary(const std::string& method) const {
    std::string text = "stages (" + method + "), median / 95th percentile ms:";
    char part[96];
    for (size_t i = 0; i < kFrameStageCount; ++i) {
        const auto stage = static_cast<FrameStage>(i);
        std::snprintf(part, sizeof(part), " %s %.2f / %.2f", kFrameStageNames[i].data(), Median(stage),
                      Percentile95(stage));
        text += part;
        if (i + 1 < kFrameStageCount) text += ",";
    }
    std::snprintf(part, sizeof(part), "\ndrawn a frame (median): %.0f triangles, ", MedianTriangles());
    text += part;
    if (const std::optional<double> fragments = MedianFragments()) {
        std::snprintf(part, sizeof(part), "%.2f M fragments (each stage's mean:", *fragments / 1e6);
        text += part;
        const char* separator = " ";
        for (size_t i = 0; i < kFrameStageCount; ++i) {
            // A stage that never drew a fragment is left out. The division below cannot be by
            // zero: having a median means AddFragments has run, which also raised fragmentFrames_.
            if (fragmentSums_[i] <= 0.0) continue;
            std::snprintf(part, sizeof(part), "%s%s %.2f", separator, kFrameStageNames[i].data(),
                          fragmentSums_[i] / static_cast<double>(fragmentFrames_) / 1e6);
            text += part;
            separator = ", ";
        }
        text += " M)";
    } else {
        text += "fragments not counted (they are counted beside GPU timer queries, on the desktop)";
    }
    return text;
}
