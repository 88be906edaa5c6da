/*
 * Keeps the wall time, work time and draw calls of the game's frames, with the same two times for
 * each reference drawing, and turns them into lines of text. Times come in as seconds and are
 * printed as milliseconds or frame rates. The samples are kept without a cap, and each statistic
 * is worked out afresh when asked for. `work_` changes the wording only, not the numbers.
 */
#include "gl/FrameTimings.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "gl/FrameSplit.h"

namespace {

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// A zero denominator, such as the median of no frames, gives 0 rather than an infinity in the
// printed text.
double Ratio(double numerator, double denominator) {
    return denominator > 0.0 ? numerator / denominator : 0.0;
}

// The words for a frame's work in the summaries: per frame, as a time, and the clear reference.
struct WorkWords {
    const char* perFrame;
    const char* time;
    const char* clearOnly;
};

WorkWords WordsFor(FrameTimings::Work work) {
    if (work == FrameTimings::Work::PageMainThread)
        return {"main-thread ms a frame", "main-thread time", "clear and finish"};
    return {"CPU-ms a frame", "CPU time", "clear and swap"};
}

}  // namespace

// A running total over all the threads of the process, so the cost of one frame is the difference
// between two readings.
double FrameTimings::ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double FrameTimings::Series::MedianWall() const {
    return FrameSplit::AtShare(wall, 0.5);
}

double FrameTimings::Series::MeanCpu() const {
    return Mean(cpu);
}

void FrameTimings::Add(double frameSeconds, double cpuSeconds, int drawCalls) {
    game_.wall.push_back(frameSeconds);
    game_.cpu.push_back(cpuSeconds);
    drawCalls_.push_back(drawCalls);
}

void FrameTimings::AddReference(Reference reference, double frameSeconds, double cpuSeconds) {
    Series& series = reference == Reference::ClearOnly ? clearOnly_ : flatTriangles_;
    series.wall.push_back(frameSeconds);
    series.cpu.push_back(cpuSeconds);
}

double FrameTimings::MedianFramesPerSecond() const {
    return Ratio(1.0, game_.MedianWall());
}

// The 95th percentile of the wall times lies at their slow end, so its inverse is the low frame
// rate: 0.025 s gives 40 fps.
double FrameTimings::SlowFramesPerSecond() const {
    return Ratio(1.0, FrameSplit::AtShare(game_.wall, 0.95));
}

double FrameTimings::CpuMillisecondsPerFrame() const {
    return game_.MeanCpu() * 1000.0;
}

double FrameTimings::MeanDrawCalls() const {
    if (drawCalls_.empty()) return 0.0;
    // std::accumulate adds in the type of its start value, so 0LL keeps the sum of a long run from
    // overflowing an int.
    return static_cast<double>(std::accumulate(drawCalls_.begin(), drawCalls_.end(), 0LL)) /
           static_cast<double>(drawCalls_.size());
}

int FrameTimings::MostDrawCalls() const {
    // With no samples max_element returns end(), which must not be read.
    return drawCalls_.empty() ? 0 : *std::max_element(drawCalls_.begin(), drawCalls_.end());
}

std::string FrameTimings::Summary() const {
    char text[320];
    std::snprintf(text, sizeof(text),
                  "frames %d, median %.1f fps (%.2f ms), 95%% of frames at %.1f fps or better (%.2f ms), "
                  "%.1f %s, draw calls %.1f a frame (at most %d)",
                  Count(), MedianFramesPerSecond(), game_.MedianWall() * 1000.0, SlowFramesPerSecond(),
                  FrameSplit::AtShare(game_.wall, 0.95) * 1000.0, CpuMillisecondsPerFrame(),
                  WordsFor(work_).perFrame, MeanDrawCalls(), MostDrawCalls());
    return text;
}

std::string FrameTimings::ReferenceLine(const char* name, const Series& reference) const {
    const WorkWords words = WordsFor(work_);
    char text[320];
    // The ratios put the game over the reference: a game median of 8 ms against 2 ms prints as
    // 4.00x. A reference time of 0 prints as 0.00x through Ratio.
    std::snprintf(
        text, sizeof(text),
        "reference %s: median %.2f ms, %.2f %s; the game's frame is %.2fx its wall time, %.2fx its %s", name,
        reference.MedianWall() * 1000.0, reference.MeanCpu() * 1000.0, words.perFrame,
        Ratio(game_.MedianWall(), reference.MedianWall()), Ratio(game_.MeanCpu(), reference.MeanCpu()),
        words.time);
    return text;
}

std::string FrameTimings::ReferenceSummary(long long flatTriangles) const {
    // Both references need at least one frame; with only one of them measured the text is empty
    // too.
    if (clearOnly_.wall.empty() || flatTriangles_.wall.empty()) return {};
    const std::string flatName = "flat (" + std::to_string(flatTriangles) + " triangles in one call)";
    return ReferenceLine(WordsFor(work_).clearOnly, clearOnly_) + "\n" +
           ReferenceLine(flatName.c_str(), flatTriangles_);
}
