#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// When each part of the start-up ended, on one clock that runs from the moment the process
// started, so --stats and --bench can tell where the time to the first frame went. It notes
// nothing until switched on: a run that shows no statistics pays for one clock reading in main.
class StartupTimeline {
public:
    using Clock = std::chrono::steady_clock;

    struct Part {
        const char* name;
        double milliseconds;
    };

    // mainEntered: when the program's own code began to run.
    explicit StartupTimeline(Clock::time_point mainEntered = Clock::now());

    // Starts noting the parts; the first runs from the process's start to mainEntered.
    void SwitchOn();
    bool IsOn() const { return on_; }
    // The part called name ended now. A name, once noted, is not noted again.
    void Mark(const char* name);

    // Each part noted, in order, with how long it took.
    std::vector<Part> Parts() const;
    // Milliseconds from the process's start to the end of the part; empty if it was not noted.
    std::optional<double> MillisecondsTo(const char* name) const;
    // "main 6 ms, options and content 3 ms, ..." in the order the parts were noted.
    std::string Summary() const;

    // The name of the part a front end notes once its first frame is on the screen.
    static constexpr const char* kFirstFrame = "picture shown";

private:
    struct Noted {
        const char* name;
        Clock::time_point at;
    };

    // When the process started, from the operating system, to its clock tick; mainEntered where
    // the system does not tell.
    static Clock::time_point ProcessStart(Clock::time_point fallback);

    Clock::time_point mainEntered_;
    Clock::time_point origin_;
    std::vector<Noted> marks_;
    bool on_ = false;
};
