#pragma once

#include "scenes/report/ReportSection.h"

// The player's state, read from its PlayerSquare (also once the death figure has taken its
// place); null in a scene without the player.
class PlayerReportSections {
public:
    // The distance hopped and the gold carried.
    static ReportSection Progress();
    static ReportSection Health();
    static ReportSection Attack();
    // Whether the run has ended and the source that took the last of the health (null while the
    // player lives).
    static ReportSection Fate();
    // The health lost in the run, by source.
    static ReportSection Damage();
};
