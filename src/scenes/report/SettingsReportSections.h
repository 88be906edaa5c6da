#pragma once

#include "scenes/report/ReportSection.h"

// The settings panel's values as the key-value store holds them, in any scene.
class SettingsReportSections {
public:
    // The stored volume and quality, the quality level in force and the target frame rate.
    static ReportSection Stored();
    // The stored switches: eager input and the opening shown once per launch.
    static ReportSection Options();
};
