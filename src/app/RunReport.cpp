#include "app/RunReport.h"

#include <cstdio>

#include "platform/system/Application.h"
#include "platform/system/RegularFile.h"
#include "scenes/report/ReportRegistry.h"

nlohmann::ordered_json RunReport::Build(Application& app, long long frames, double seconds) {
    return ReportRegistry::Game().Build({app, app.activeScene(), frames, seconds});
}

bool RunReport::Write(const nlohmann::ordered_json& report, const std::string& destination,
                      std::string& error) {
    const std::string text = report.dump(2) + "\n";
    if (destination == "-") {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        return true;
    }
    if (!RegularFile::Write(destination, text, error)) {
        error = "the report could not be written: " + error;
        return false;
    }
    return true;
}
