/*
 * Turns the words of a command line into a RunOptions or a single error message, and writes the
 * usage text, both from one table of options. Parse splits a word into name and value, finds its
 * table entry and calls that entry's handler, which checks the value and stores it. Handlers and
 * checks share one convention: an empty string means success, anything else is the message for the
 * user. Pairs of options are judged only after the last word has been read, so the order in which
 * they are typed does not matter. The table is constexpr, which lets the build itself check that
 * its help is complete.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <cmath>
#include <optional>
#include "core/StdCompat.h"

#include "Version.h"
#include "frontend/DailyStrip.h"
#include "scenes/lab/LabScene.h"

namespace {

using Handler = std::string (*)(std::string_view value, RunOptions& options);

// Every option's entry in the table below is the one place that says what it is called, what
// its value is called and what its help in the usage text says.
struct KnownOption {
    // The full spelling with its dashes. It is matched exactly, so neither abbreviations nor other
    // letter cases are found.
    std::string_view name;
    // The value's name in the usage text, such as "FILE"; empty for an option without a value.
    std::string_view value;
    // The option's lines in the usage text, or kToldWithAnother.
    std::string_view help;
    // A plain function pointer, so the lambdas in the table must capture nothing. It returns an
    // empty string once the value is stored, or the error text that Parse passes on.
    Handler apply;
    // A second, short spelling.
    std::string_view alias = {};
};

// The help of an option that is told in another option's entry.
constexpr std::string_view kToldWithAnother = "(told with another option)";

// Reads the whole text as one number, or gives nothing. Having no partial result lets each handler
// treat "12abc", an empty value and a number too large for its type as the same error.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = compat::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use and still reports success, so "5s"
    // would pass as 5 without the comparison of stop with end.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParsePositiveSeconds(std::string_view text) {
    std::optional<double> value = ParseNumber<double>(text);
    // The finite test is needed beside the sign test: from_chars accepts "inf" and "nan", infinity
    // is above zero, and a comparison with NaN is false, so both would pass as positive.
    if (!value || !std::isfinite(*value) || *value <= 0.0) return std::nullopt;
    return value;
}

// The shared wording of value errors. The quotes keep an empty value visible, as in: --seed
// expects a whole number, 0 or more, got ''.
std::string Expected(std::string_view option, std::string_view what, std::string_view got) {
    return std::string(option) + " expects " + std::string(what) + ", got '" + std::string(got) + "'";
}

// Splits at the first x of either case: "540x960" has it at index 3, giving "540" and "960". In
// "540x960x2" the second part is "960x2", which ParseNumber refuses for its trailing characters.
std::string ParseWindowSize(std::string_view text, RunOptions& options) {
    size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return Expected("--window", "WIDTHxHEIGHT, such as 540x960", text);
    std::optional<int> width = ParseNumber<int>(text.substr(0, cross));
    // With nothing after the cross, as in "540x", substr starts exactly at the end, which is
    // allowed and gives an empty text that then fails as a number.
    std::optional<int> height = ParseNumber<int>(text.substr(cross + 1));
    auto fits = [](std::optional<int> side) {
        return side && *side >= CommandLine::kSmallestWindowSide && *side <= CommandLine::kLargestWindowSide;
    };
    if (!fits(width) || !fits(height)) {
        // The limits stand here as words while the check uses the constants, so a change to one
        // needs the same change to the other.
        return Expected("--window", "WIDTHxHEIGHT with each side from 120 to 8192 pixels", text);
    }
    // Written only once both sides have passed, so a bad height never leaves a new width behind.
    options.windowWidth = *width;
    options.windowHeight = *height;
    return {};
}

std::string ParseQuality(std::string_view text, RunOptions& options) {
    static constexpr std::string_view kNames[] = {"low", "medium", "high"};
    std::string lower(text);
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int level = 0; level < 3; ++level) {
        // Accepts the name or the digit of a level: "HIGH" is lowered to "high" and matches at
        // level 2, as does "2". The digit is compared as text, so "02" is refused.
        if (lower == kNames[level] || lower == std::to_string(level)) {
            options.quality = level;
            return {};
        }
    }
    return Expected("--quality", "Low, Medium, High or 0 to 2", text);
}

std::string NotEmpty(std::string_view option, std::string_view text, std::string& target) {
    // An empty value can come from "--scene=" or from an empty argument. Refusing it lets an empty
    // string in the options keep meaning that the option was not given, which CheckCombination
    // relies on for the screenshot and layout files.
    if (text.empty()) return Expected(option, "a non-empty value", text);
    target = std::string(text);
    return {};
}

// The handler of an option without a value: it switches the flag on.
template <bool RunOptions::*flag>
std::string SetFlag(std::string_view, RunOptions& options) {
    // The value needs no look here, as Parse refuses one attached to a flag before it calls the
    // handler.
    options.*flag = true;
    return {};
}

// Every option the game understands, in the order the usage text lists them.
constexpr KnownOption kOptions[] = {
    {"--help", "", "show this help and exit", SetFlag<&RunOptions::help>, "-h"},
    {"--version", "", "show the version and exit", SetFlag<&RunOptions::version>},
    {"--headless", "", "no window and no sound device", SetFlag<&RunOptions::headless>},
    {"--seconds", "S",
     "stop after S seconds (simulated in a headless run, which\n"
     "stops after 10 s when neither this nor --frames is given)",
     [](std::string_view v, RunOptions& o) {
         o.seconds = ParsePositiveSeconds(v);
         // A positive number can still be too short, such as 0.0000001, hence the second bound.
         // The null test comes first because the comparison dereferences the optional.
         if (!o.seconds || *o.seconds < CommandLine::kShortestFrameSeconds)
             return Expected("--seconds", "a number of seconds, from 0.000001 up", v);
         return std::string();
     }},
    {"--frames", "N", "stop after N frames",
     [](std::string_view v, RunOptions& o) {
         std::optional<long long> frames = ParseNumber<long long>(v);
         if (!frames || *frames < 1) return Expected("--frames", "a whole number of frames, 1 or more", v);
         o.frames = frames;
         return std::string();
     }},
    {"--dt", "S", "fixed frame time in seconds (default 1/60)",
     [](std::string_view v, RunOptions& o) {
         std::optional<double> seconds = ParsePositiveSeconds(v);
         // The range is checked on the double, before the value is narrowed to the float that the
         // options hold.
         if (!seconds || *seconds < CommandLine::kShortestFrameSeconds ||
             *seconds > CommandLine::kLongestFrameSeconds)
             return Expected("--dt", "a frame time in seconds, from 0.000001 to 1", v);
         o.frameSeconds = static_cast<float>(*seconds);
         return std::string();
     }},
    {"--seed", "N", "seed the random generator for a reproducible run",
     [](std::string_view v, RunOptions& o) {
         // Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" is an error
         // and does not wrap round to a huge seed.
         o.seed = ParseNumber<uint64_t>(v);
         return o.seed ? std::string() : Expected("--seed", "a whole number, 0 or more", v);
     }},
    {"--daily", "", "play the day's strip (its seed comes from the UTC date)", SetFlag<&RunOptions::daily>},
    {"--date", "YYYY-MM-DD", "take this UTC date as today, for the daily strip",
     [](std::string_view v, RunOptions& o) {
         const std::optional<std::string> date = DailyStrip::ReadDate(std::string(v));
         if (!date) return Expected("--date", "a calendar date written YYYY-MM-DD", v);
         o.date = *date;
         return std::string();
     }},
    {"--scene", "NAME|INDEX",
     "start in this scene (default: build index 0): MainMenu (0),\n"
     "Game (1), Lab (2, a test bench built from a layout file),\n"
     "or one of the sandboxes Modules (3), Hex (4), Prototypes (5)",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--scene", v, o.scene); }},
    {"--layout", "FILE",
     "with --scene Lab: the layout to build (default:\n"
     "assets/layouts/lab.json; the format is in its README.md)",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--layout", v, o.layoutFile); }},
    {"--events", "FILE",
     "play the story events of this catalogue instead of\n"
     "assets/story/events.json (the format is told in\n"
     "src/story/StoryCatalogueReader.h)",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--events", v, o.storyCatalogueFile); }},
    {"--tuning", "FILE",
     "play with the numbers of this file instead of\n"
     "assets/tuning.json (each told in assets/tuning.md)",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--tuning", v, o.tuningFile); }},
    {"--data-dir", "DIR", "keep the saved settings and gold in DIR",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--data-dir", v, o.dataDirectory); }},
    {"--history", "FILE",
     "show the runs of this file as the history, for this launch\n"
     "only (a JSON array of runs; the format is in\n"
     "src/app/HistoryFileReader.h)",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--history", v, o.historyFile); }},
    {"--dev", "",
     "development run with the log and the engine's diagnostics on\n"
     "stderr, and the sandbox scenes on the title screen (W, A, S,\n"
     "D and the arrow keys move in every run that is not --mobile)",
     SetFlag<&RunOptions::developmentRun>},
    {"--mobile", "", "mobile run: swipes only, no keys", SetFlag<&RunOptions::mobile>},
    {"--quality", "LEVEL", "graphics quality: Low, Medium or High", ParseQuality},
    {"--skip-intro", "",
     "start the game without its opening narrative, so a\n"
     "scripted run is timed from the first frame of play",
     SetFlag<&RunOptions::skipIntro>},
    {"--window", "WxH", "window size in pixels (default 540x960)", ParseWindowSize},
    {"--font", "PATH", "the UI font (default: DejaVu Sans, or $FOGSTEP_FONT)",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--font", v, o.fontFile); }},
    {"--stats", "",
     "show frame time and its stages, draw calls, triangles,\n"
     "fragments and object count; print the split at exit",
     SetFlag<&RunOptions::stats>},
    {"--bench", "",
     "measure frames per second, CPU time and each stage of\n"
     "a frame, and print a summary at exit",
     SetFlag<&RunOptions::bench>},
    {"--bench-reference", "",
     "--bench that also draws each frame as only a clear and as\n"
     "its visible triangles flat in one call, and prints the\n"
     "game's frame time over each",
     [](std::string_view, RunOptions& o) {
         // Also switches on the plain bench flag, so code that asks only for bench covers this
         // option too.
         o.bench = true;
         o.benchReference = true;
         return std::string();
     }},
    {"--stage-finish", "",
     "time the drawing stages of --stats and --bench with a\n"
     "finish after each, not GPU timer queries (which some\n"
     "drivers and browsers lack)",
     SetFlag<&RunOptions::stageFinish>},
    {"--input", "FILE",
     "replay scripted input (one event a line, # comments):\n"
     "  T swipe up|down|left|right [PIXELS]\n"
     "  T swipe DX DY      (a drag in pixels, y up)\n"
     "  T key NAME\n"
     "  T tap X Y          (pixels from 0 to 8192, y up)\n"
     "  T click OBJECTNAME\n"
     "  T report FILE|-    (the --report summary as of T)\n"
     "T is in seconds from the start; an optional first line\n"
     "\"dt S\" names the frame time the script was made with,\n"
     "and a run at another frame time says so on stderr",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--input", v, o.inputFile); }},
    {"--record", "FILE",
     "write what the player did in the game's run, with its\n"
     "frame times, seed and version, as a script --input replays;\n"
     "the last run is always kept as last-run.txt in the data folder",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--record", v, o.recordFile); }},
    {"--autoplay", "", "a built-in player hops along the strip", SetFlag<&RunOptions::autoplay>},
    {"--report", "FILE|-", "write a JSON summary of the run at exit",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--report", v, o.reportFile); }},
    {"--screenshot", "FILE --at S [--quit-after]",
     "save a PNG of the window at S seconds (F12 saves one too)",
     [](std::string_view v, RunOptions& o) { return NotEmpty("--screenshot", v, o.screenshotFile); }},
    {"--at", "S", kToldWithAnother,
     [](std::string_view v, RunOptions& o) {
         std::optional<double> at = ParseNumber<double>(v);
         // Zero is a valid moment here, so ParsePositiveSeconds does not fit and the finite test
         // is repeated.
         if (!at || !std::isfinite(*at) || *at < 0.0)
             return Expected("--at", "a time in seconds, 0 or more", v);
         o.screenshotAt = at;
         return std::string();
     }},
    {"--quit-after", "", kToldWithAnother, SetFlag<&RunOptions::quitAfterScreenshot>},
};

// An option told with another appears in that option's value, as --at does in --screenshot's.
constexpr bool InTheUsage(const KnownOption& option) {
    if (option.help != kToldWithAnother) return !option.help.empty();
    for (const KnownOption& other : kOptions) {
        // Entries told elsewhere are passed over as hosts, since their own value never reaches the
        // usage text. For --at, the search succeeds in --screenshot's value, "FILE --at S
        // [--quit-after]".
        if (other.help != kToldWithAnother && other.value.find(option.name) != std::string_view::npos)
            return true;
    }
    return false;
}

constexpr bool EveryOptionInTheUsage() {
    for (const KnownOption& option : kOptions) {
        if (!InTheUsage(option)) return false;
    }
    return true;
}
// Stops the build when an entry has empty help, or is marked as told with another option while no
// printed entry's value mentions it.
static_assert(EveryOptionInTheUsage(), "every option needs its help in the usage text");

const KnownOption* FindOption(std::string_view name) {
    for (const KnownOption& option : kOptions) {
        // The alias must be tested for emptiness first: an empty argument would otherwise equal
        // the empty alias of --version and be taken for that option.
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    }
    return nullptr;
}

// The option's entry in the usage text: its spelling and value, then its help from column 24,
// or from the next line when the spelling reaches that far.
std::string UsageEntry(const KnownOption& option) {
    constexpr size_t kHelpColumn = 24;
    std::string entry = "  ";
    entry.append(option.name);
    if (!option.alias.empty()) entry.append(", ").append(option.alias);
    if (!option.value.empty()) entry.append(" ").append(option.value);
    // Keeps at least two spaces before the help. "  --scene NAME|INDEX" is 20 long and gets 4
    // spaces, while the --screenshot entry is 41 long and moves its help to the next line. It also
    // keeps the subtraction below from wrapping, as the size there is at most 22.
    if (entry.size() + 2 > kHelpColumn) {
        entry.append("\n").append(kHelpColumn, ' ');
    } else {
        entry.append(kHelpColumn - entry.size(), ' ');
    }
    // Line breaks inside the help are followed by the same indent, so table entries hold bare
    // newlines and no padding of their own.
    for (char c : option.help) {
        if (c == '\n') {
            entry.append("\n").append(kHelpColumn, ' ');
        } else {
            entry.push_back(c);
        }
    }
    return entry.append("\n");
}

// Combinations that each option allows alone but that make no sense together.
std::string CheckCombination(const RunOptions& o) {
    // The seed is an optional, so even --seed 0 counts as given and conflicts with --daily.
    if (o.daily && o.seed) return "--daily plays the day's seed; it cannot be combined with --seed";
    if (o.seconds && o.frames) return "--seconds and --frames cannot be combined; give one of them";
    if (o.developmentRun && o.mobile)
        return "--dev and --mobile cannot be combined; a run is one or the other";
    // True when exactly one of the two is given. With only --at 3, the file is empty (true) and
    // the time is not missing (false), so they differ; with both or neither they agree.
    if (o.screenshotFile.empty() != !o.screenshotAt) return "--screenshot FILE and --at SECONDS go together";
    // The check above has already paired file and time, so testing the file alone covers both.
    if (o.quitAfterScreenshot && o.screenshotFile.empty())
        return "--quit-after needs --screenshot FILE --at SECONDS";
    if (o.headless && !o.screenshotFile.empty())
        return "--screenshot needs a window; it cannot be used with --headless";
    // Must come before the plain bench check: --bench-reference sets both flags, and the other
    // order would blame --bench, which the user may not have typed.
    if (o.headless && o.benchReference)
        return "--bench-reference measures the window; it cannot be used with --headless";
    if (o.headless && o.bench) return "--bench measures the window; it cannot be used with --headless";
    if (!o.layoutFile.empty() && !LabScene::IsNamedBy(o.scene))
        return "--layout FILE builds the Lab; use it with --scene Lab";
    return {};
}

}  // namespace

// Stops at the first error and returns with the options read up to then still set, so a caller
// must look at the error before using them. A repeated option with a value overwrites the earlier
// one.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    Result result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view word = arguments[i];
        std::optional<std::string_view> inlineValue;
        // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b". Short
        // spellings are not split: "-h=x" is looked up whole and reported as unknown.
        if (size_t equals = word.find('='); word.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = word.substr(equals + 1);
            word = word.substr(0, equals);
        }
        const KnownOption* option = FindOption(word);
        if (!option) {
            result.error = word.starts_with("-") ? "unknown option '" + std::string(word) + "'"
                                                 : "unexpected argument '" + std::string(word) + "'";
            return result;
        }
        // Tests whether a value was attached, not whether it has text, so "--dev=" is refused as
        // well.
        if (option->value.empty() && inlineValue) {
            result.error = std::string(word) + " takes no value";
            return result;
        }
        std::string_view value;
        if (!option->value.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                // Takes the next word whatever it looks like and moves the loop past it. This lets
                // "--report -" work, and "--at -1" reach the handler that explains the allowed
                // range.
                value = arguments[++i];
            } else {
                result.error = std::string(word) + " needs a value";
                return result;
            }
        }
        result.error = option->apply(value, result.options);
        if (!result.ok()) return result;
    }
    result.error = CheckCombination(result.options);
    return result;
}

// Knows aliases as well as full names. An unknown word gives false, and so does one with its value
// attached, such as "--seed=5", because the name is not split here.
bool CommandLine::TakesValue(std::string_view option) {
    const KnownOption* known = FindOption(option);
    return known && !known->value.empty();
}

std::string CommandLine::VersionText() {
    return std::string("fogstep ") + FOGSTEP_VERSION;
}

// Lists scenes in the order given, in the form "MainMenu (0), Game (1)", so the user sees both
// spellings that --scene takes.
std::string CommandLine::UnknownScene(std::string_view requested,
                                      const std::vector<std::pair<int, std::string>>& scenes) {
    std::string list;
    for (const auto& [index, name] : scenes) {
        if (!list.empty()) list += ", ";
        list += name + " (" + std::to_string(index) + ")";
    }
    return "unknown scene '" + std::string(requested) + "'; the scenes are: " + list;
}

std::string CommandLine::Usage(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\n\n";
    text += "Runs Fogstep in a window, or headless for scripted and automated runs.\n\n";
    for (const KnownOption& option : kOptions) {
        // Skipped entries still appear, inside the value of the option they are told with.
        if (option.help != kToldWithAnother) text += UsageEntry(option);
    }
    text += "\nKeys in the window: F11 toggles fullscreen, F12 saves a screenshot.\n";
    return text;
}
