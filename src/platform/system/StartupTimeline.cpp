#include "platform/system/StartupTimeline.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#if defined(__linux__)
#include <unistd.h>
#endif

StartupTimeline::StartupTimeline(Clock::time_point mainEntered)
    : mainEntered_(mainEntered), origin_(mainEntered) {}

void StartupTimeline::SwitchOn() {
    if (on_) return;
    on_ = true;
    origin_ = ProcessStart(mainEntered_);
    marks_.push_back({"main", mainEntered_});
}

void StartupTimeline::Mark(const char* name) {
    if (!on_) return;
    const auto known = [&](const Noted& noted) { return std::strcmp(noted.name, name) == 0; };
    if (std::any_of(marks_.begin(), marks_.end(), known)) return;
    marks_.push_back({name, Clock::now()});
}

std::vector<StartupTimeline::Part> StartupTimeline::Parts() const {
    std::vector<Part> parts;
    Clock::time_point previous = origin_;
    for (const Noted& noted : marks_) {
        parts.push_back({noted.name, std::chrono::duration<double, std::milli>(noted.at - previous).count()});
        previous = noted.at;
    }
    return parts;
}

std::optional<double> StartupTimeline::MillisecondsTo(const char* name) const {
    for (const Noted& noted : marks_) {
        if (std::strcmp(noted.name, name) == 0)
            return std::chrono::duration<double, std::milli>(noted.at - origin_).count();
    }
    return std::nullopt;
}

std::string StartupTimeline::Summary() const {
    std::string summary;
    char part[96];
    for (const Part& noted : Parts()) {
        std::snprintf(part, sizeof part, "%s%s %.0f ms", summary.empty() ? "" : ", ", noted.name,
                      noted.milliseconds);
        summary += part;
    }
    return summary;
}

// Linux tells the start in clock ticks since boot (the 22nd field of /proc/self/stat), on the
// boot-time clock; the steady clock is the monotonic one, which stops while the machine sleeps, so
// the start is placed by its distance from now on the boot-time clock.
StartupTimeline::Clock::time_point StartupTimeline::ProcessStart(Clock::time_point fallback) {
#if defined(__linux__)
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return fallback;
    // The program's name, in parentheses, may hold spaces: the fields are counted after it.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return fallback;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    // After the name: state is field 3, starttime field 22.
    for (int index = 3; index < 22 && fields >> field; ++index) {
    }
    unsigned long long startTicks = 0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec boot{};
    if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return fallback;
    const Clock::time_point now = Clock::now();
    const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    const double started = static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    const auto age =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(sinceBoot - started));
    const Clock::time_point start = now - age;
    // A start after main (the tick's rounding) or long before it (a clock it cannot place) is no start.
    if (start > fallback || fallback - start > std::chrono::seconds(10)) return fallback;
    return start;
#else
    return fallback;
#endif
}
