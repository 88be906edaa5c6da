#pragma once

#include <functional>
#include <string>

// What the page's script (web/fogstep-page.js) shows of the run in `window.fogstep`: its state
// ("loading", "running", "finished", "failed" with the error shown on the page), the frames run
// so far with the moment the first one was drawn, and the live run report.
class WebPage {
public:
    // The run report as JSON text, built when the page asks for it.
    using ReportSource = std::function<std::string()>;

    // The game is set up and the canvas, its renderer and the sound are about to open.
    static void Opening();
    // The game runs; the page's report() calls `report` from now on, which must outlive the page.
    static void Running(const ReportSource* report);
    // After each frame is drawn.
    static void FrameDrawn(long long frames);
    // The run reached its limit or the game quit: the loop has stopped, the last frame stays. A
    // player who quit is told how to play again.
    static void Finished(bool quitByPlayer = false);
    // The frame times and their split at the end of a --stats or --bench run, as fogstep.summary.
    static void Summary(const std::string& text);
    static void Failed(const std::string& error);
};
