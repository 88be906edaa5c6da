#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The parts a frame is split into for the statistics, in the order they run. Simulation,
// preparation (cull and batch) and present are timed on the CPU; the drawing stages on the GPU
// where the driver can tell. Translucent includes the backdrop and the particles; stretch is the
// 3D picture scaled (and smoothed) to the window.
enum class FrameStage { Simulation, Prepare, Shadow, Opaque, Translucent, Stretch, Ui, Present };

inline constexpr size_t kFrameStageCount = 8;

inline constexpr std::array<std::string_view, kFrameStageCount> kFrameStageNames = {
    "simulation", "prepare", "shadow", "opaque", "translucent", "stretch", "ui", "present"};

inline constexpr size_t StageIndex(FrameStage stage) {
    return static_cast<size_t>(stage);
}

inline constexpr std::string_view StageName(FrameStage stage) {
    return kFrameStageNames[StageIndex(stage)];
}

// Stages whose commands run on the GPU after the CPU has handed them over.
inline constexpr bool DrawnOnGpu(FrameStage stage) {
    return stage != FrameStage::Simulation && stage != FrameStage::Prepare && stage != FrameStage::Present;
}
