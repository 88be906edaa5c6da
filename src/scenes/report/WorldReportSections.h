#pragma once

#include "scenes/report/ReportSection.h"

// The ground the scene generates; null in a scene without it.
class WorldReportSections {
public:
    // The strip's rows alive now and the row it builds next.
    static ReportSection Strip();
    // The module stitcher's loads and the indices of its active modules.
    static ReportSection Stitcher();
};
