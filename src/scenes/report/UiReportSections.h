#pragma once

#include "scenes/report/ReportSection.h"

// What the screen shows, by object name.
class UiReportSections {
public:
    // Every named text with what it reads now, and every named panel group: true while it is
    // shown (active and not faded out).
    static ReportSection Screen();
};
