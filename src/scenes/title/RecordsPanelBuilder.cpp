/*
 * Builds the records box of the main menu from the run history: a line of bests, a line for
 * today's daily strip and a bar chart of the latest runs. An empty history gets a short message in
 * place of the bests and no chart. Everything is made once from the values at that moment, and
 * positions inside the box count from its centre. No image here takes the pointer.
 */
#include "scenes/title/RecordsPanelBuilder.h"

#include <algorithm>
#include <vector>

#include "frontend/DailyStrip.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/RunHistory.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBoxPosition{0.0f, 232.0f};
constexpr Vec2 kBoxSize{940.0f, 270.0f};
constexpr float kChartWidth = 860.0f;
// With the height below, the bars stand on -92 and the tallest ends at 20, inside a box that
// reaches from -135 to 135.
constexpr float kChartBottom = -92.0f;
constexpr float kChartHeight = 112.0f;
constexpr float kBarShare = 0.7f;  // of a bar's slot; the rest is the gap to the next
// Keeps a very short run, or one of distance 0, visible as a sliver.
constexpr float kShortestBar = 4.0f;
constexpr Color kBarColor = Color::FromBytes(132, 156, 206);
constexpr Color kLatestColor = Color::FromBytes(214, 226, 250);
constexpr Color kQuietText = Color::FromBytes(190, 198, 220);

// Returns the text so that callers can change its alignment or weight afterwards.
Text& AddLine(Scene& scene, Transform& parent, const char* name, Vec2 position, Vec2 size,
              const std::string& content, float fontSize, Color color) {
    RectTransform& rect = UiKit::Place(scene, name, parent, kCentre, position, size);
    return UiKit::AddText(rect.gameObject(), content, fontSize, color);
}

void AddBox(Scene& scene, Transform& parent, const char* name, Vec2 position, Vec2 size, Color color) {
    RectTransform& rect = UiKit::Place(scene, name, parent, kCentre, position, size);
    UiKit::AddImage(rect.gameObject(), color).raycastTarget = false;
}

// A best of 0 counts as not played. With a best of 85 the line ends in "best 85m".
std::string DailyLine(const RunHistory& history, const std::string& today) {
    const int best = history.BestDailyDistance(DailyStrip::SeedOf(today));
    const std::string day = "Daily " + today + ": ";
    return best > 0 ? day + "best " + std::to_string(best) + "m" : day + "not played yet";
}

// Bars from the left, oldest first; the scale tops out at the best ever run, which the gold line
// marks, so a run that matched it reaches the line.
void BuildChart(Scene& scene, Transform& box, const RunHistory& history) {
    const std::vector<RunRecord> runs = history.Last(RecordsPanelBuilder::kLastRuns);
    // At least 1, so a history holding only runs of distance 0 does not divide by zero below.
    const int best = std::max(1, history.BestDistance());
    // The slot's width comes from the full number of runs, not from how many there are, so a short
    // history fills only the left part with bars of the usual width.
    const float slot = kChartWidth / static_cast<float>(RecordsPanelBuilder::kLastRuns);
    const float left = -kChartWidth / 2.0f;
    for (size_t i = 0; i < runs.size(); ++i) {
        // With a best of 200, a run of 50 gives 112 * 50 / 200 = 28. A run of 2 would give 1.12
        // and is raised to 4.
        const float height = std::max(
            kShortestBar, kChartHeight * static_cast<float>(runs[i].distance) / static_cast<float>(best));
        // Compared with the true best, not the clamped one, and zero is ruled out, so runs of
        // distance 0 never turn gold. Runs that tie for the best are all gold, and none is when
        // the best run is older than those shown.
        const bool isBest = runs[i].distance == history.BestDistance() && runs[i].distance > 0;
        // Gold wins over the latest run's colour when the newest run is also the best.
        const Color color = isBest ? UiKit::kGold : i + 1 == runs.size() ? kLatestColor : kBarColor;
        const float x = left + slot * (static_cast<float>(i) + 0.5f);
        // Boxes are placed by their centre, so half the height is added to keep each foot on the
        // chart's bottom.
        AddBox(scene, box, RecordsPanelBuilder::kBar, {x, kChartBottom + height / 2.0f},
               {slot * kBarShare, height}, color);
    }
    // Centred 2 below the bars' feet and 4 thick, so its top edge meets them.
    AddBox(scene, box, "ChartBaseline", {0.0f, kChartBottom - 2.0f}, {kChartWidth + 10.0f, 4.0f}, kQuietText);
    AddBox(scene, box, "ChartBestLine", {0.0f, kChartBottom + kChartHeight}, {kChartWidth + 10.0f, 4.0f},
           UiKit::kGold.WithAlpha(0.8f));
    Text& bestLabel = AddLine(scene, box, "TextChartBest", {0.0f, kChartBottom + kChartHeight + 20.0f},
                              {kChartWidth, 36.0f}, "best " + std::to_string(history.BestDistance()) + "m",
                              28.0f, UiKit::kGold);
    bestLabel.horizontalAlignment = HorizontalAlignment::Right;
    // Counts the bars really drawn, which may be fewer than the chart has room for.
    Text& caption = AddLine(
        scene, box, "TextChartCaption", {0.0f, kChartBottom - 24.0f}, {kChartWidth, 36.0f},
        "Last " + std::to_string(runs.size()) + (runs.size() == 1 ? " run" : " runs"), 28.0f, kQuietText);
    caption.horizontalAlignment = HorizontalAlignment::Left;
    caption.bold = false;
}

}  // namespace

void RecordsPanelBuilder::Build(Scene& scene, Transform& mainPanel, const RunHistory& history,
                                const std::string& today) {
    RectTransform& rect = UiKit::Place(scene, kPanel, mainPanel, kCentre, kBoxPosition, kBoxSize);
    UiKit::AddImage(rect.gameObject(), UiKit::kInk.WithAlpha(0.86f), Image::kRounded).raycastTarget = false;
    Transform& box = rect.transform();
    // Returns before the chart. Both branches use the same names for the two lines, so a lookup by
    // name finds them either way.
    if (history.Count() == 0) {
        AddLine(scene, box, kBests, {0.0f, 30.0f}, {860.0f, 120.0f},
                "No runs yet.\nYour best runs will show here.", 40.0f, Color::White());
        AddLine(scene, box, kDaily, {0.0f, -90.0f}, {860.0f, 50.0f}, DailyLine(history, today), 32.0f,
                kQuietText)
            .bold = false;
        return;
    }
    const std::string bests = "Best " + std::to_string(history.BestDistance()) + "m     Best gold " +
                              std::to_string(history.BestGold());
    AddLine(scene, box, kBests, {0.0f, 100.0f}, {880.0f, 56.0f}, bests, 42.0f, Color::White());
    AddLine(scene, box, kDaily, {0.0f, 58.0f}, {880.0f, 44.0f}, DailyLine(history, today), 32.0f, kQuietText)
        .bold = false;
    BuildChart(scene, box, history);
}
