#include "scenes/report/WorldReportSections.h"

#include "world/ModulesStitcher.h"
#include "world/TilesGenerator.h"

ReportSection WorldReportSections::Strip() {
    return {"strip",
            {{"rows", nullptr}, {"nextRow", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                if (const auto* generator = context.scene->FindObjectOfType<TilesGenerator>()) {
                    fields["rows"] = generator->GetTilesRows().size();
                    fields["nextRow"] = generator->GetZ();
                }
            }};
}

ReportSection WorldReportSections::Stitcher() {
    return {
        "stitcher",
        {{"stitcher", nullptr}},
        [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
            if (!context.scene) return;
            if (const auto* stitcher = context.scene->FindObjectOfType<ModulesStitcher>())
                fields["stitcher"] = {{"loads", stitcher->Loads()}, {"active", stitcher->CurrentActive()}};
        }};
}
