#pragma once

#include "scenes/report/ReportSection.h"

// The characters gold buys, in any scene.
class CharacterReportSections {
public:
    // The id of the character the runs play (the one chosen, else the first), and the banked gold
    // left to spend.
    static ReportSection Chosen();
};
