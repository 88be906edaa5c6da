#pragma once

#include <nlohmann/json.hpp>
#include <string>

class Application;

// The summary of a run written at exit (and whenever an input script asks for a snapshot). Its
// keys come from the sections each domain registers (scenes/ReportRegistry), each described
// beside the code that fills it; a value the loaded scene has no source for is null.
class RunReport {
public:
    static nlohmann::ordered_json Build(Application& app, long long frames, double seconds);
    // Writes the report to a file, or to standard output for "-". False, with the reason in
    // `error`, when the file cannot be written.
    static bool Write(const nlohmann::ordered_json& report, const std::string& destination,
                      std::string& error);
};
