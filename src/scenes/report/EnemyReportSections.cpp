#include "scenes/report/EnemyReportSections.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyManager.h"

ReportSection EnemyReportSections::Enemies() {
    return {"enemies",
            {{"enemies", nullptr}, {"enemiesKilled", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                if (const auto* registry = ReportSection::FindEvenSwitchedOff<EnemyManager>(*context.scene)) {
                    fields["enemies"] = context.scene->FindObjectsOfType<Enemy>().size();
                    fields["enemiesKilled"] = registry->enemiesKilled;
                }
            }};
}
