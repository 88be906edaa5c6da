#pragma once

#include "scenes/report/ReportSection.h"

// The sandbox scenes' prototype controllers.
class PrototypesReportSections {
public:
    // Where the object of the scene's PC2 or PlayerController stands, as [x, y, z]; null in a
    // scene without one.
    static ReportSection Controlled();
};
