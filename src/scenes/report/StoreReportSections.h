#pragma once

#include "scenes/report/ReportSection.h"

// What the key-value store holds of the run's progress, in any scene.
class StoreReportSections {
public:
    // The banked gold, and whether progress is being saved: the store's state, its file, why not
    // (null while it saves) and the gold kept after a failed bank that the file does not hold yet.
    static ReportSection Bank();
};
