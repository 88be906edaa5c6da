#include "scenes/report/FeedbackReportSections.h"

#include "enemies/EnemyWindUp.h"
#include "player/DamageNumbers.h"
#include "player/FogDeathShow.h"
#include "player/HurtEdgeFlash.h"

ReportSection FeedbackReportSections::Feedback() {
    return {"feedback",
            {{"feedback", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                const Scene& scene = *context.scene;
                const HurtEdgeFlash* flash = scene.FindObjectOfType<HurtEdgeFlash>();
                if (!flash) return;
                const DamageNumbers* numbers = scene.FindObjectOfType<DamageNumbers>();
                const FogDeathShow* fogDeath = scene.FindObjectOfType<FogDeathShow>();
                int windingUp = 0;
                for (const EnemyWindUp* tell : scene.FindObjectsOfType<EnemyWindUp>())
                    if (tell->Strength() > 0.0f) ++windingUp;
                fields["feedback"] = {
                    {"hurtFlashes", flash->flashes},
                    {"damageNumbers", numbers ? numbers->shown : 0},
                    {"numbersShowing", numbers ? numbers->LiveCount() : 0},
                    {"enemiesWindingUp", windingUp},
                    {"fogDeathShown", fogDeath && fogDeath->Shown()},
                };
            }};
}
