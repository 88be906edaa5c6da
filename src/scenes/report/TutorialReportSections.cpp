#include "scenes/report/TutorialReportSections.h"

#include "frontend/Narrative.h"
#include "frontend/TextTutorial.h"
#include "platform/ui/Text.h"

ReportSection TutorialReportSections::Prompts() {
    return {"prompts",
            {{"prompt", nullptr}, {"narrativeEnded", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                const TextTutorial* prompts = context.scene->FindObjectOfType<TextTutorial>();
                if (!prompts) return;
                if (prompts->isShowing && prompts->textPrompts) fields["prompt"] = prompts->textPrompts->text;
                fields["narrativeEnded"] = context.scene->FindObjectOfType<Narrative>() == nullptr;
            }};
}
