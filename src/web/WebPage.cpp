/*
 * Reports the game's progress to the script of the page around it. Each WebPage method converts
 * its arguments to types JavaScript can take and calls one hook on globalThis.fogstepPage. Running
 * works the other way as well: it gives the page a function that fetches a fresh report from the
 * module whenever the page calls it.
 */
#include "web/WebPage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>

// The page's script keeps `window.fogstep`; without it (another host page) these do nothing.
// clang-format off
EM_JS(void, fogstep_page_opening, (), {
    if (globalThis.fogstepPage) globalThis.fogstepPage.opening();
});

EM_JS(void, fogstep_page_running, (const void* report), {
    if (globalThis.fogstepPage) globalThis.fogstepPage.running(() => {
        const text = Module._fogstep_web_report(report);
        const parsed = JSON.parse(UTF8ToString(text));
        Module._free(text);
        return parsed;
    });
});

EM_JS(void, fogstep_page_frame, (double frames), {
    if (globalThis.fogstepPage) globalThis.fogstepPage.frame(frames);
});

EM_JS(void, fogstep_page_finished, (int quitByPlayer), {
    if (globalThis.fogstepPage) globalThis.fogstepPage.finished(quitByPlayer !== 0);
});

EM_JS(void, fogstep_page_summary, (const char* text), {
    if (globalThis.fogstepPage) globalThis.fogstepPage.summary(UTF8ToString(text));
});

EM_JS(void, fogstep_page_failed, (const char* error), {
    if (globalThis.fogstepPage) globalThis.fogstepPage.failed(UTF8ToString(error));
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE char* fogstep_web_report(const WebPage::ReportSource* report) {
    // The source must return JSON, as the page parses it. The copy outlives this call and is freed
    // by the page's function after reading.
    const std::string text = (*report)();
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void WebPage::Opening() {
    fogstep_page_opening();
}

// The page keeps the pointer inside its function, so the source must live as long as the page may
// ask.
void WebPage::Running(const ReportSource* report) {
    fogstep_page_running(report);
}

void WebPage::FrameDrawn(long long frames) {
    // A double holds whole numbers exactly up to 2^53, far beyond any frame count.
    fogstep_page_frame(static_cast<double>(frames));
}

void WebPage::Finished(bool quitByPlayer) {
    fogstep_page_finished(quitByPlayer ? 1 : 0);
}

void WebPage::Summary(const std::string& text) {
    // The script copies the text during the call, so the pointer need not last longer.
    fogstep_page_summary(text.c_str());
}

void WebPage::Failed(const std::string& error) {
    fogstep_page_failed(error.c_str());
}
