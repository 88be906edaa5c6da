#pragma once

#include "scenes/report/ReportSection.h"

// The player's survival, read from its components (also once the death figure has taken its
// place); null in a scene without them.
class SurvivalReportSections {
public:
    // Food and its meter's size; hunger, which is seconds left in the timer mode and the meter in
    // the count mode; whether starving; the meals refused at a full meter.
    static ReportSection Food();
    // Level, experience and the experience the next level needs.
    static ReportSection Experience();
    // The upgrades chosen at level-ups and the rest points used.
    static ReportSection Growth();
};
