#include "scenes/report/StoryReportSections.h"

#include "story/StoryEventPooler.h"
#include "story/TileEventUIHandler.h"

ReportSection StoryReportSections::Story() {
    return {"story",
            {{"story", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                const auto* presenter = context.scene->FindObjectOfType<TileEventUIHandler>();
                if (!presenter) return;
                const bool running = presenter->stage() != TileEventUIHandler::Stage::Idle;
                const StoryEventPooler* pooler = presenter->myStoryEventPooler.Get();
                fields["story"] = {
                    {"event", running ? nlohmann::ordered_json(presenter->currentStoryEventIndex) : nullptr},
                    {"stage", presenter->StageName(presenter->stage())},
                    {"eventsStarted", presenter->eventsStarted()},
                    {"outcome", presenter->lastOutcome()},
                    {"effects", pooler ? pooler->choiceTechnicalMessage : std::string()},
                };
            }};
}
