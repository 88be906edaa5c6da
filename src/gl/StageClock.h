#pragma once

#include <array>
#include <chrono>
#include <string>

#include "gl/FrameSplit.h"
#include "gl/FrameStage.h"
#include "gl/GlApi.h"

// Times the stages of each frame into a FrameSplit. The drawing stages are timed with GPU timer
// queries where the driver has them, read a few frames later so the CPU never waits for them,
// with the fragments each stage drew counted beside them. When asked (it stalls the pipeline), or
// where the driver has no timer queries and is asked, each stage ends with a finish and is timed
// on the CPU; without either, by the CPU time spent handing the stage over, labelled so. The
// other stages are timed on the CPU.
class StageClock {
public:
    // Off: a run that shows no statistics and prints no bench pays for no timing.
    enum class Method { Off, GpuTimer, Finish, CpuSubmit };

    // Opens a stage for the life of the scope; a null clock times nothing.
    class Scope {
    public:
        Scope(StageClock* clock, FrameStage stage);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        StageClock* clock_;
        FrameStage stage_;
    };

    StageClock() = default;
    ~StageClock();
    StageClock(const StageClock&) = delete;
    StageClock& operator=(const StageClock&) = delete;

    // Needs the GL context current. Without `measure` the clock stays off; `finishEachStage` times
    // the drawing stages with a finish after each instead of timer queries.
    void Initialize(bool measure, bool finishEachStage);
    Method method() const { return method_; }
    std::string MethodName() const;

    // Around the drawing of one frame: the start reads the queries of earlier frames that are
    // done; the end records the triangles the frame drew.
    void BeginFrame();
    void EndFrame(long long triangles);
    void Begin(FrameStage stage);
    void End(FrameStage stage);

    const FrameSplit& Split() const { return split_; }

    // Returns once the GPU has carried out every command given so far. A browser makes a finish
    // only a flush, so there a one-pixel read of the window, which must wait, does the waiting.
    static void WaitForGpu();

private:
    using Clock = std::chrono::steady_clock;
    // Frames whose queries may still be in flight.
    static constexpr size_t kFramesInFlight = 4;
    struct FrameQueries {
        std::array<GLuint, kFrameStageCount> time{};
        std::array<GLuint, kFrameStageCount> samples{};
        std::array<bool, kFrameStageCount> used{};
        bool pending = false;
    };

    void Harvest(FrameQueries& frame);
    bool CountsSamples() const;

    Method method_ = Method::CpuSubmit;
    FrameSplit split_;
    std::array<FrameQueries, kFramesInFlight> frames_{};
    size_t current_ = 0;
    bool initialized_ = false;
    std::array<Clock::time_point, kFrameStageCount> started_{};
};
