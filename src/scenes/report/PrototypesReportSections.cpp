#include "scenes/report/PrototypesReportSections.h"

#include <cmath>

#include "prototypes/PC2.h"
#include "prototypes/PlayerController.h"

ReportSection PrototypesReportSections::Controlled() {
    return {"controlled",
            {{"controlled", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                const Component* controller = context.scene->FindObjectOfType<PC2>();
                if (!controller) controller = context.scene->FindObjectOfType<PlayerController>();
                if (!controller) return;
                const Vec3 at = controller->transform().Position();
                auto rounded = [](float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; };
                fields["controlled"] = {rounded(at.x), rounded(at.y), rounded(at.z)};
            }};
}
