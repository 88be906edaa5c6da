#pragma once

#include <string>

class RunHistory;
class Scene;
class Transform;

// The records on the main menu, between the banked gold and the buttons: the best distance and
// gold, the day's best on the daily strip, and a bar chart of the last kLastRuns runs' distances
// with the best marked by a gold line and gold bars. Built from the history as the menu opens.
class RecordsPanelBuilder {
public:
    static void Build(Scene& scene, Transform& mainPanel, const RunHistory& history,
                      const std::string& today);

    static constexpr size_t kLastRuns = 30;
    static constexpr const char* kPanel = "PanelRecords";
    static constexpr const char* kBests = "TextBests";
    static constexpr const char* kDaily = "TextDailyBest";
    static constexpr const char* kBar = "ChartBar";
};
