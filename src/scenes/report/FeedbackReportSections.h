#pragma once

#include "scenes/report/ReportSection.h"

// What the blows of the run showed.
class FeedbackReportSections {
public:
    // The hurt flashes and damage numbers shown in the run, the numbers on screen, the enemies
    // showing their strike's wind-up now and whether the fog's kill was shown; null in a scene
    // without the hurt flash.
    static ReportSection Feedback();
};
