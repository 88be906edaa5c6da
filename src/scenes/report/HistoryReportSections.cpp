#include "scenes/report/HistoryReportSections.h"

#include "platform/system/Application.h"
#include "scenes/game/RunRecordKeeper.h"

ReportSection HistoryReportSections::History() {
    return {"history",
            {{"record", nullptr}, {"history", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                fields["history"] = context.app.history().Count();
                if (!context.scene) return;
                if (const auto* keeper = ReportSection::FindEvenSwitchedOff<RunRecordKeeper>(*context.scene))
                    fields["record"] = keeper->Kept() && keeper->Kept()->SetRecord();
            }};
}
