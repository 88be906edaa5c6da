#pragma once

#include <string>
#include <vector>

// Frame times, the work beside them and draw calls of a windowed run, summed up for --bench and
// --stats, with the reference drawings of --bench-reference beside the game's frames.
class FrameTimings {
public:
    enum class Reference { ClearOnly, FlatTriangles };
    // What a front end can measure of a frame's work besides its wall time. The desktop has the
    // CPU time of its whole process (every thread, the driver's rasterizer threads too); a page
    // only the time its main thread spent in the frame, as the browser draws in a process of its
    // own. The clear-only reference of the desktop ends in a swap, the page's in a finish.
    enum class Work { ProcessCpu, PageMainThread };

    explicit FrameTimings(Work work = Work::ProcessCpu) : work_(work) {}

    // One frame of the game: its wall time, its work (as above) and its draw calls.
    void Add(double frameSeconds, double cpuSeconds, int drawCalls);
    void AddReference(Reference reference, double frameSeconds, double cpuSeconds);
    int Count() const { return static_cast<int>(game_.wall.size()); }
    double MedianFramesPerSecond() const;
    // The frame rate that 95 percent of the frames reached or beat.
    double SlowFramesPerSecond() const;
    double CpuMillisecondsPerFrame() const;
    double MeanDrawCalls() const;
    int MostDrawCalls() const;
    std::string Summary() const;
    // Each reference's times and the game's frame over them, wall and CPU; empty without any.
    // `flatTriangles` is how many the flat reference drew in its last frame.
    std::string ReferenceSummary(long long flatTriangles) const;

    // The CPU time this process has used so far, in seconds.
    static double ProcessCpuSeconds();

private:
    struct Series {
        std::vector<double> wall;
        std::vector<double> cpu;
        double MedianWall() const;
        double MeanCpu() const;
    };
    std::string ReferenceLine(const char* name, const Series& reference) const;

    Work work_;
    Series game_;
    std::vector<int> drawCalls_;
    Series clearOnly_;
    Series flatTriangles_;
};
