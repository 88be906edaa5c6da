#pragma once

#include "scenes/report/ReportSection.h"

// The keys and the focus, in any scene.
class ControlsReportSections {
public:
    // Each action's key in force (rebound or default), by its name in input scripts, and the
    // control the keys' focus is on (null while no menu or panel takes the keys).
    static ReportSection Keys();
};
