#include "scenes/report/ReportRegistry.h"

#include <cstdio>
#include <cstdlib>

#include "scenes/report/ApplicationReportSections.h"
#include "scenes/report/CharacterReportSections.h"
#include "scenes/report/ComfortReportSections.h"
#include "scenes/report/ControlsReportSections.h"
#include "scenes/report/EnemyReportSections.h"
#include "scenes/report/FeedbackReportSections.h"
#include "scenes/report/HistoryReportSections.h"
#include "scenes/report/PlayerReportSections.h"
#include "scenes/report/PrototypesReportSections.h"
#include "scenes/report/SettingsReportSections.h"
#include "scenes/report/StoreReportSections.h"
#include "scenes/report/StoryReportSections.h"
#include "scenes/report/SurvivalReportSections.h"
#include "scenes/report/TutorialReportSections.h"
#include "scenes/report/UiReportSections.h"
#include "scenes/report/WorldReportSections.h"

namespace {

[[noreturn]] void StopWith(const std::string& message) {
    std::fprintf(stderr, "fogstep: %s\n", message.c_str());
    std::abort();
}

}  // namespace

// Sections of one domain are not always neighbours: the keys keep the order the report has always
// had, which its readers and the seeded records compare.
ReportRegistry ReportRegistry::Game() {
    ReportRegistry registry;
    registry.Add(ApplicationReportSections::Run());
    registry.Add(PlayerReportSections::Progress());
    registry.Add(StoreReportSections::Bank());
    registry.Add(CharacterReportSections::Chosen());
    registry.Add(PlayerReportSections::Health());
    registry.Add(SurvivalReportSections::Food());
    registry.Add(SurvivalReportSections::Experience());
    registry.Add(PlayerReportSections::Attack());
    registry.Add(SurvivalReportSections::Growth());
    registry.Add(PlayerReportSections::Fate());
    registry.Add(ApplicationReportSections::Clock());
    registry.Add(WorldReportSections::Strip());
    registry.Add(ApplicationReportSections::Objects());
    registry.Add(EnemyReportSections::Enemies());
    registry.Add(PlayerReportSections::Damage());
    registry.Add(ApplicationReportSections::Sounds());
    registry.Add(UiReportSections::Screen());
    registry.Add(WorldReportSections::Stitcher());
    registry.Add(PrototypesReportSections::Controlled());
    registry.Add(SettingsReportSections::Stored());
    registry.Add(TutorialReportSections::Prompts());
    registry.Add(StoryReportSections::Story());
    registry.Add(SettingsReportSections::Options());
    registry.Add(ComfortReportSections::Comfort());
    registry.Add(FeedbackReportSections::Feedback());
    registry.Add(ApplicationReportSections::Tuning());
    registry.Add(HistoryReportSections::History());
    registry.Add(ControlsReportSections::Keys());
    return registry;
}

void ReportRegistry::Add(ReportSection section) {
    const nlohmann::ordered_json known = Defaults();
    for (const auto& [key, value] : section.defaults.items()) {
        if (known.contains(key)) {
            StopWith("the report key '" + key + "' of section '" + section.name + "' is registered twice");
        }
    }
    sections_.push_back(std::move(section));
}

nlohmann::ordered_json ReportRegistry::Defaults() const {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const ReportSection& section : sections_) {
        for (const auto& [key, value] : section.defaults.items()) report[key] = value;
    }
    return report;
}

nlohmann::ordered_json ReportRegistry::Build(const ReportSection::Context& context) const {
    nlohmann::ordered_json report = Defaults();
    for (const ReportSection& section : sections_) {
        nlohmann::ordered_json fields = section.defaults;
        section.fill(context, fields);
        for (const auto& [key, value] : fields.items()) {
            if (!section.defaults.contains(key)) {
                StopWith("the report section '" + section.name + "' fills '" + key +
                         "', which it does not register");
            }
            report[key] = value;
        }
    }
    return report;
}
