#pragma once

#include "scenes/report/ReportSection.h"

// The story events of the scene.
class StoryReportSections {
public:
    // The event on screen and its stage, the catalogue indices started, the last outcome line and
    // the effects of the last pick; null in a scene without the story's presenter.
    static ReportSection Story();
};
