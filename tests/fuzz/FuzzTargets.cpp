/*
 * Feeds arbitrary bytes to four readers, for input scripts, command lines, lab layouts and story
 * catalogues, and tests what comes back. Each check first asks whether the reader accepted the
 * bytes. A refusal must name its file, except on the command line, where any refusal will do; an
 * accepted result is held to ranges and relations between its fields. The first broken promise is
 * returned as text, and an empty string means that all of them held. The table in All ties each
 * check to the name by which Find looks it up.
 */
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "scenes/TuningReader.h"
#include "scenes/lab/LabLayoutReader.h"
#include "scenes/templates/TemplateRegistry.h"
#include "story/StoryCatalogueReader.h"

namespace {

constexpr const char* kScriptName = "fuzz.txt";

// Accepts an error such as "fuzz.txt:12: text": the prefix is 9 characters long, the digits end at
// index 11, and ": " must stand there. "fuzz.txt:: text" fails for want of a digit.
bool StartsWithPlace(const std::string& error) {
    const std::string prefix = std::string(kScriptName) + ":";
    if (!error.starts_with(prefix)) return false;
    const size_t digits = error.find_first_not_of("0123456789", prefix.size());
    // The test against npos has to come before compare, which throws when its position lies beyond
    // the string.
    return digits != prefix.size() && digits != std::string::npos && error.compare(digits, 2, ": ") == 0;
}

std::string CheckInputScript(std::string_view bytes) {
    const InputScript::Result result = InputScript::Parse(bytes, kScriptName);
    if (!result.ok()) {
        if (!StartsWithPlace(result.error))
            return "the error does not name the file and line: " + result.error;
        return {};
    }
    const std::vector<ScriptedEvent>& events = result.script.Events();
    // Strictly earlier, so events at the same time count as sorted.
    const auto later = [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; };
    // A time that is not a number passes here, because every comparison with it is false. The
    // isfinite test in the loop catches it.
    if (!std::is_sorted(events.begin(), events.end(), later)) return "the events are out of time order";
    for (const ScriptedEvent& event : events) {
        if (!std::isfinite(event.time) || event.time < 0.0)
            return "an event has a time below 0 or not finite";
        if (event.line < 1) return "an event has no line";
        if (event.kind == ScriptedEvent::Kind::Swipe &&
            !(std::isfinite(event.drag.x) && std::isfinite(event.drag.y)))
            return "a swipe drags by a length that is not a number";
        // Worked out for every event but held against taps only. Both edges of the largest window
        // count as inside.
        const bool inWindow = event.point.x >= 0.0f && event.point.y >= 0.0f &&
                              event.point.x <= CommandLine::kLargestWindowSide &&
                              event.point.y <= CommandLine::kLargestWindowSide;
        if (event.kind == ScriptedEvent::Kind::Tap && !inWindow) return "a tap lies outside every window";
        if (event.kind == ScriptedEvent::Kind::Click && event.objectName.empty())
            return "a click names nothing";
        if (event.kind == ScriptedEvent::Kind::Report && event.reportFile.empty())
            return "a report names no file";
    }
    const std::optional<float> frame = result.script.FrameSeconds();
    // Written as a negated range so that a NaN, which fails both comparisons, is reported too. A
    // script that names no frame time passes.
    if (frame && !(*frame > 0.0f && *frame <= CommandLine::kLongestFrameSeconds))
        return "the script names a frame time out of range";
    return {};
}

std::string CheckCommandLine(std::string_view bytes) {
    const CommandLine::Result result = CommandLine::Parse(FuzzTargets::SplitArguments(bytes));
    // The message is not looked at, so only accepted options have promises to keep.
    if (!result.ok()) return {};
    const RunOptions& o = result.options;
    if (o.seconds && o.frames) return "both --seconds and --frames were taken";
    if (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds > 0.0)) return "--seconds took a bad value";
    if (o.frames && *o.frames < 1) return "--frames took a bad value";
    if (o.frameSeconds && !(*o.frameSeconds > 0.0f && *o.frameSeconds <= 1.0f))
        return "--dt took a bad value";
    if (o.developmentRun && o.mobile) return "both --dev and --mobile were taken";
    // Both sides must agree: a file with a time, or neither. A file alone gives false against true
    // and is reported.
    if (o.screenshotFile.empty() != !o.screenshotAt)
        return "--screenshot was taken without --at, or the reverse";
    if (o.windowWidth < 1 || o.windowHeight < 1) return "the window has no size";
    return {};
}

std::string CheckLabLayout(std::string_view bytes) {
    // Built on the first call and kept, since this check runs once for each of thousands of
    // inputs.
    static const TemplateRegistry templates = TemplateRegistry::Game(TuningReader::Shipped());
    constexpr const char* kLayoutName = "fuzz.json";
    const LabLayoutReader::Result result = LabLayoutReader::Parse(bytes, kLayoutName, templates);
    if (!result.ok()) {
        if (!result.error.starts_with(std::string(kLayoutName) + ": "))
            return "the error does not name the file";
        // A refusal must also leave the layout unset, so that no caller can go on with a half-read
        // one.
        return result.layout ? "a layout came with an error" : "";
    }
    if (!result.layout) return "no layout and no error";
    const LabLayout& layout = *result.layout;
    constexpr int kMost = LabLayoutReader::kMostCellsPerSide;
    if (layout.Width() < 1 || layout.Width() > kMost || layout.Depth() < 1 || layout.Depth() > kMost)
        return "the grid is empty or too large";
    // Done before the start cell is looked up, so At is reached only on a grid whose rows are all
    // equally wide.
    for (const std::vector<LabLayout::Cell>& row : layout.rows) {
        if (static_cast<int>(row.size()) != layout.Width()) return "the rows differ in width";
    }
    // Contains comes first, so At is asked only about a cell inside the grid.
    if (!layout.Contains(layout.startX, layout.startZ) ||
        layout.At(layout.startX, layout.startZ) != LabLayout::Cell::Ground) {
        return "the start is not a ground cell of the grid";
    }
    for (const LabLayout::Placement& object : layout.objects) {
        if (!layout.Contains(object.x, object.z)) return "an object stands outside the grid";
        if (!templates.Find(object.templateName)) return "an object names no template";
    }
    // A speed of 0 is allowed, and the negated range reports a NaN here as well.
    if (!(layout.fogSpeed >= 0.0f && layout.fogSpeed <= LabLayoutReader::kFastestFog))
        return "the fog speed is out of range";
    return {};
}

std::string CheckStoryCatalogue(std::string_view bytes) {
    constexpr const char* kCatalogueName = "fuzz-events.json";
    // The same presentation goes to the reader and sets the number of units wanted below, so the
    // two cannot drift apart.
    const StoryCatalogueReader::Presentation presentation;
    const StoryCatalogueReader::Result result =
        StoryCatalogueReader::Parse(bytes, kCatalogueName, presentation);
    if (!result.ok()) {
        if (!result.error.starts_with(std::string(kCatalogueName) + ": "))
            return "the error does not name the file";
        return result.events ? "a catalogue came with an error" : "";
    }
    if (!result.events || result.events->empty()) return "an empty catalogue was taken";
    for (const StoryEvent& event : *result.events) {
        // The test for empty must come first, as front needs an element to return.
        if (event.dialogues.empty() || event.dialogues.front().empty()) return "an event has no narration";
        // Cards and choices each have their own count, and an event must have exactly that many
        // units, neither fewer nor more.
        const size_t wanted = event.isCard ? presentation.cards : presentation.choices;
        if (event.availableChoices.size() != wanted) return "an event has the wrong number of units";
    }
    return {};
}

}  // namespace

const std::vector<FuzzTargets::Target>& FuzzTargets::All() {
    // Built on the first call and never changed or freed while the program runs, so the pointers
    // that Find hands out stay good.
    static const std::vector<Target> targets = {
        {"input_script", CheckInputScript},
        {"command_line", CheckCommandLine},
        {"lab_layout", CheckLabLayout},
        {"story_catalogue", CheckStoryCatalogue},
    };
    return targets;
}

// Gives null for an unknown name, which the caller must check for. The match is exact.
const FuzzTargets::Target* FuzzTargets::Find(std::string_view name) {
    for (const Target& target : All()) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

// "a\n\nb" gives "a", an empty argument and "b". A newline at the very end adds nothing, so "a\n"
// gives only "a", and empty input gives no arguments.
std::vector<std::string> FuzzTargets::SplitArguments(std::string_view bytes) {
    std::vector<std::string> arguments;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        arguments.emplace_back(bytes.substr(0, end));
        // The last line has no newline, and npos + 1 would wrap to 0 and take the same bytes again
        // for ever.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return arguments;
}
