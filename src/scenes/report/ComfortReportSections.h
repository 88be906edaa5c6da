#pragma once

#include "scenes/report/ReportSection.h"

// The player's comfort settings in force, in any scene.
class ComfortReportSections {
public:
    // Reduced motion, the palette ("standard" or "colour-blind") and the text size ("normal" or
    // "large").
    static ReportSection Comfort();
};
