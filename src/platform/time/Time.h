#pragma once

// Frame and fixed-step clocks. The time scale stops every scaled clock at 0; unscaled
// (real) time always runs.
class Time {
public:
    // Starts a frame that took realSeconds of real time.
    void BeginFrame(float realSeconds);
    // Takes one fixed step off the accumulator, if a whole one is there.
    bool TakeFixedStep();
    void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

    // Scaled frame time; inside FixedUpdate it is the fixed step time.
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // Scaled seconds since the start of the run.
    double SinceStart() const { return sinceStart_; }
    double UnscaledSinceStart() const { return unscaledSinceStart_; }
    long long FrameCount() const { return frameCount_; }

    // The scaled time gathered towards the next fixed step; a replay starts where its recording did.
    double FixedPhase() const { return fixedAccumulator_; }
    void SetFixedPhase(double seconds) { fixedAccumulator_ = seconds; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // A long hitch is not replayed as one huge step.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    double fixedAccumulator_ = 0.0;
    double sinceStart_ = 0.0;
    double unscaledSinceStart_ = 0.0;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
};
