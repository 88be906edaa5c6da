#pragma once

#include "scenes/report/ReportSection.h"

// The enemies of the scene, read through the registry on the player's object (also once the
// death figure has taken its place); null in a scene without it.
class EnemyReportSections {
public:
    // The enemies alive now and those killed in the run.
    static ReportSection Enemies();
};
