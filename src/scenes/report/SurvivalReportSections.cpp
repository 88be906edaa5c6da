#include "scenes/report/SurvivalReportSections.h"

#include <cmath>

#include "survival/Hunger.h"
#include "survival/LevelUp.h"
#include "survival/PlayerExperience.h"
#include "survival/RestRecord.h"

ReportSection SurvivalReportSections::Food() {
    return {"food",
            {{"food", nullptr},
             {"maxFood", nullptr},
             {"hunger", nullptr},
             {"starving", nullptr},
             {"mealsRefused", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                const Hunger* hunger = ReportSection::FindEvenSwitchedOff<Hunger>(*context.scene);
                if (!hunger) return;
                fields["food"] = hunger->currentFood;
                fields["maxFood"] = hunger->maxFood;
                const double secondsLeft =
                    std::round(static_cast<double>(hunger->currentTHunger) * 100.0) / 100.0;
                fields["hunger"] = hunger->useTimerBased ? nlohmann::ordered_json(secondsLeft)
                                                         : nlohmann::ordered_json(hunger->currentHunger);
                fields["starving"] = hunger->IsStarving();
                fields["mealsRefused"] = hunger->MealsRefused();
            }};
}

ReportSection SurvivalReportSections::Experience() {
    return {"experience",
            {{"level", nullptr}, {"xp", nullptr}, {"nextXp", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                const auto* experience = ReportSection::FindEvenSwitchedOff<PlayerExperience>(*context.scene);
                if (!experience) return;
                fields["level"] = experience->CurrentLevel();
                fields["xp"] = experience->currentExp;
                fields["nextXp"] = experience->nextExp;
            }};
}

ReportSection SurvivalReportSections::Growth() {
    return {"growth",
            {{"upgrades", nullptr}, {"restPointsUsed", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                if (const auto* levelUp = ReportSection::FindEvenSwitchedOff<LevelUp>(*context.scene)) {
                    fields["upgrades"] = {{"vitality", levelUp->VitalityChosen()},
                                          {"endurance", levelUp->EnduranceChosen()},
                                          {"strength", levelUp->StrengthChosen()}};
                }
                if (const auto* rests = ReportSection::FindEvenSwitchedOff<RestRecord>(*context.scene))
                    fields["restPointsUsed"] = rests->restPointsUsed;
            }};
}
