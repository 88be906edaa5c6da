#pragma once

#include "scenes/report/ReportSection.h"

// The game scene's teaching: its narrative, then its prompts.
class TutorialReportSections {
public:
    // The tutorial line on screen (null when none shows) and whether the narrative has ended; null
    // in a scene without prompts.
    static ReportSection Prompts();
};
