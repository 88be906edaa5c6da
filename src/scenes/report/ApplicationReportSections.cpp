/*
 * Describes the report sections that concern the run as a whole. Each method returns a section
 * made of its name, its fields listed with null, and a function that fills those fields from a
 * Context. The functions capture nothing, so a section can be made at any time and reads the
 * application's state only when it is filled.
 */
#include "scenes/report/ApplicationReportSections.h"

#include <cmath>

#include "platform/system/Application.h"

ReportSection ApplicationReportSections::Run() {
    return {"run",
            {{"scene", nullptr}, {"frames", nullptr}, {"seconds", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                // The keys must match those listed above: operator[] on a JSON object adds a key
                // it does not find, so a misspelt one would turn up as an extra field.
                fields["scene"] = context.app.ActiveSceneName();
                fields["frames"] = context.frames;
                // Rounds to four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346.
                fields["seconds"] = std::round(context.seconds * 1e4) / 1e4;
            }};
}

ReportSection ApplicationReportSections::Clock() {
    return {"clock",
            {{"timeScale", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                fields["timeScale"] = context.app.time().TimeScale();
            }};
}

ReportSection ApplicationReportSections::Objects() {
    return {"objects",
            {{"objects", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                // Without a scene nothing is assigned, so the lack of a scene is not written as a
                // count of 0.
                if (context.scene) fields["objects"] = context.scene->ObjectCount();
            }};
}

ReportSection ApplicationReportSections::Sounds() {
    return {"sounds",
            {{"sounds", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                fields["sounds"] = context.app.audio().Counts().ByClip();
            }};
}

ReportSection ApplicationReportSections::Tuning() {
    return {"tuning",
            {{"tuning", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                fields["tuning"] = context.app.tuningFile;
            }};
}
