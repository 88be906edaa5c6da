/*
 * Turns the stages of a frame into milliseconds in split_, by the method that Initialize picks. A
 * Scope calls Begin and End around a stage: with GPU timers a drawing stage goes into the queries
 * of the current frame's slot, and everything else is read off the CPU's steady clock. BeginFrame
 * steps round a ring of slots and harvests the one it is about to reuse; EndFrame marks the slot
 * as ready for that. The order is therefore Initialize, then for each frame BeginFrame, the stages
 * and EndFrame.
 */
#include "gl/StageClock.h"

#include <cstring>

namespace {

// GL_TIME_ELAPSED, which the WebGL 2 header names only through its timer extension.
constexpr GLenum kTimeElapsed = 0x88BF;

// Needs a current context. The browser branch tests the string for null first, as glGetString
// returns null on an error.
bool HasTimerQueries() {
#ifdef __EMSCRIPTEN__
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "EXT_disjoint_timer_query_webgl2");
#else
    // Timer queries are part of GL 3.3, which the desktop asks for.
    return epoxy_gl_version() >= 33 || epoxy_has_gl_extension("GL_ARB_timer_query");
#endif
}

// The steady clock cannot be set back, so a stage never comes out negative.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The scope keeps a bare pointer, so the clock must outlive it.
StageClock::Scope::Scope(StageClock* clock, FrameStage stage) : clock_(clock), stage_(stage) {
    if (clock_) clock_->Begin(stage_);
}

StageClock::Scope::~Scope() {
    if (clock_) clock_->End(stage_);
}

StageClock::~StageClock() {
    // Query names exist only after Initialize chose GPU timers, and deleting them needs the
    // context still current.
    if (!initialized_ || method_ != Method::GpuTimer) return;
    for (FrameQueries& frame : frames_) {
        glDeleteQueries(static_cast<GLsizei>(frame.time.size()), frame.time.data());
        if (CountsSamples())
            glDeleteQueries(static_cast<GLsizei>(frame.samples.size()), frame.samples.data());
    }
}

void StageClock::Initialize(bool measure, bool finishEachStage) {
    if (!measure) {
        method_ = Method::Off;
    } else if (finishEachStage) {
        // The driver is not asked about timer queries here: the finish wins even where they exist.
        method_ = Method::Finish;
    } else {
        method_ = HasTimerQueries() ? Method::GpuTimer : Method::CpuSubmit;
    }
    if (method_ == Method::GpuTimer) {
        for (FrameQueries& frame : frames_) {
            glGenQueries(static_cast<GLsizei>(frame.time.size()), frame.time.data());
            if (CountsSamples())
                glGenQueries(static_cast<GLsizei>(frame.samples.size()), frame.samples.data());
        }
    }
    // Until this is set, method_ holds its default CpuSubmit, so a stage opened earlier is still
    // timed on the CPU and touches no query.
    initialized_ = true;
}

// WebGL 2 can only tell whether any sample passed, not how many.
bool StageClock::CountsSamples() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return method_ == Method::GpuTimer;
#endif
}

std::string StageClock::MethodName() const {
    switch (method_) {
        case Method::GpuTimer:
            return "GPU timer queries; present is the swap's wait on the CPU, which overlaps them";
        case Method::Finish:
            return "a finish after each stage";
        case Method::Off:
            return "not timed";
        case Method::CpuSubmit:
            break;
    }
    // Reached by CpuSubmit alone, which is also the answer before Initialize has run.
    return "CPU time to hand each stage over, as the driver has no GPU timer queries; --stage-finish "
           "waits for each";
}

void StageClock::BeginFrame() {
    if (!initialized_ || method_ != Method::GpuTimer) return;
    // The oldest frame's results are read just before its queries are used again.
    current_ = (current_ + 1) % kFramesInFlight;
    // With four slots, slot 3 is followed by slot 0, and what is read here was issued four frames
    // ago.
    Harvest(frames_[current_]);
}

void StageClock::Harvest(FrameQueries& frame) {
    // A slot not yet used, or one whose frame had no EndFrame, has nothing to read.
    if (!frame.pending) return;
    frame.pending = false;
    // The first pass only asks and the second one reads, so a frame is added whole or not at all.
    for (size_t i = 0; i < kFrameStageCount; ++i) {
        if (!frame.used[i]) continue;
        GLuint available = 0;
        glGetQueryObjectuiv(frame.time[i], GL_QUERY_RESULT_AVAILABLE, &available);
        // Still in flight after this many frames: dropped rather than waited for.
        if (!available) {
            frame.used.fill(false);
            return;
        }
    }
    // Stages that did not run keep a count of zero.
    std::array<long long, kFrameStageCount> fragments{};
    for (size_t i = 0; i < kFrameStageCount; ++i) {
        if (!frame.used[i]) continue;
        frame.used[i] = false;
        GLuint nanoseconds = 0;
        glGetQueryObjectuiv(frame.time[i], GL_QUERY_RESULT, &nanoseconds);
        // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
        split_.Add(static_cast<FrameStage>(i), static_cast<double>(nanoseconds) / 1e6);
        if (CountsSamples()) {
            GLuint samples = 0;
            glGetQueryObjectuiv(frame.samples[i], GL_QUERY_RESULT, &samples);
            fragments[i] = samples;
        }
    }
    if (CountsSamples()) split_.AddFragments(fragments);
}

void StageClock::EndFrame(long long triangles) {
    if (!initialized_ || method_ == Method::Off) return;
    split_.AddTriangles(triangles);
    // Set last, once the frame's queries have all been ended.
    if (method_ == Method::GpuTimer) frames_[current_].pending = true;
}

void StageClock::Begin(FrameStage stage) {
    if (method_ == Method::Off) return;
    const size_t index = StageIndex(stage);
    if (initialized_ && DrawnOnGpu(stage)) {
        if (method_ == Method::GpuTimer) {
            FrameQueries& frame = frames_[current_];
            frame.used[index] = true;
            // GL allows one active query for each target, so drawing stages must follow one
            // another and not nest.
            glBeginQuery(kTimeElapsed, frame.time[index]);
#ifndef __EMSCRIPTEN__
            glBeginQuery(GL_SAMPLES_PASSED, frame.samples[index]);
#endif
            // started_ is left alone here, and End returns from its matching branch without
            // reading it.
            return;
        }
        // What earlier stages left in the pipeline is not this stage's.
        if (method_ == Method::Finish) WaitForGpu();
    }
    started_[index] = Clock::now();
}

void StageClock::End(FrameStage stage) {
    if (method_ == Method::Off) return;
    if (initialized_ && DrawnOnGpu(stage)) {
        if (method_ == Method::GpuTimer) {
            glEndQuery(kTimeElapsed);
#ifndef __EMSCRIPTEN__
            glEndQuery(GL_SAMPLES_PASSED);
#endif
            return;
        }
        // Waiting before the clock is read puts the GPU's work for this stage into its time.
        if (method_ == Method::Finish) WaitForGpu();
    }
    split_.Add(stage, MillisecondsSince(started_[StageIndex(stage)]));
}

void StageClock::WaitForGpu() {
    glFinish();
#ifdef __EMSCRIPTEN__
    // The caller's read framebuffer is put back afterwards, so a wait in mid-frame does not
    // disturb its binding.
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
#endif
}
