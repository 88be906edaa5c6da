#pragma once

#include "scenes/report/ReportSection.h"

// What the run history tells of a run: whether it beat a record, and how many runs are stored.
class HistoryReportSections {
public:
    // record: true once the run, kept at its end, beat a record; false before and when it beat none;
    // null outside a game run. history: the runs the history holds.
    static ReportSection History();
};
