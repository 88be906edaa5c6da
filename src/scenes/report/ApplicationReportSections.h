#pragma once

#include "scenes/report/ReportSection.h"

// What the engine itself knows of a run, whatever scene plays.
class ApplicationReportSections {
public:
    // The scene loaded now, the frames played and the simulated seconds.
    static ReportSection Run();
    // The time scale in force (0 while a panel holds the game).
    static ReportSection Clock();
    // The objects of the loaded scene.
    static ReportSection Objects();
    // Every clip the audio device played in the run, by name.
    static ReportSection Sounds();
    // The file the game's numbers were read from at launch.
    static ReportSection Tuning();
};
