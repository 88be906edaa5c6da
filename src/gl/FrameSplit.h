#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gl/FrameStage.h"

// The milliseconds each stage of a frame took, frame after frame, with the triangles and
// fragments drawn: the medians and 95th percentiles for the printout at exit, and smoothed
// recent values for the on-screen corner.
class FrameSplit {
public:
    void Add(FrameStage stage, double milliseconds);
    void AddTriangles(long long triangles);
    // The fragments each stage drew in one frame.
    void AddFragments(const std::array<long long, kFrameStageCount>& byStage);

    int Count(FrameStage stage) const { return static_cast<int>(milliseconds_[StageIndex(stage)].size()); }
    double Median(FrameStage stage) const;
    double Percentile95(FrameStage stage) const;
    double Recent(FrameStage stage) const { return recent_[StageIndex(stage)]; }
    double MedianTriangles() const { return AtShare(triangles_, 0.5); }
    // None when the driver cannot count the fragments that pass the depth test.
    std::optional<double> MedianFragments() const;
    // The fragments of the latest frame counted; 0 before any.
    long long RecentFragments() const { return recentFragments_; }
    bool CountsFragments() const { return !fragments_.empty(); }

    // Two lines: each stage's median and 95th percentile, then what a frame draws. `method` says
    // how the drawing stages were timed.
    std::string Summary(const std::string& method) const;

    // The value that `share` of the values reach or stay under (0.5 the median); 0 when empty.
    static double AtShare(std::vector<double> values, double share);

private:
    // A long --stats session keeps its latest samples, not all of them.
    static constexpr size_t kMostSamples = 1 << 18;
    static void Keep(std::vector<double>& samples, size_t& next, double value);

    std::array<std::vector<double>, kFrameStageCount> milliseconds_;
    std::array<size_t, kFrameStageCount> next_{};
    std::array<double, kFrameStageCount> recent_{};
    std::vector<double> triangles_;
    size_t nextTriangles_ = 0;
    std::vector<double> fragments_;
    size_t nextFragments_ = 0;
    long long recentFragments_ = 0;
    // Summed over every frame counted, for each stage's share of a frame on average: a stage such
    // as the shadow map's, drawn in some frames only, has no telling median.
    std::array<double, kFrameStageCount> fragmentSums_{};
    long long fragmentFrames_ = 0;
};
