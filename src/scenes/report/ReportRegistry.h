#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenes/report/ReportSection.h"

// The sections of the run report, in the order of its keys. Each domain gives its sections, as
// its templates register with TemplateRegistry, so a feature adds to the report beside its own
// code; Game() lays them out.
class ReportRegistry {
public:
    // Every section of the game's report, in the order its readers and seeded records know.
    static ReportRegistry Game();

    // A key is registered once; registering it again is a mistake in the game's code.
    void Add(ReportSection section);
    // Every key with its default, in order: the report of a run that nothing has filled.
    nlohmann::ordered_json Defaults() const;
    // The defaults, each section then filling its own keys.
    nlohmann::ordered_json Build(const ReportSection::Context& context) const;

private:
    std::vector<ReportSection> sections_;
};
