#include "app/CommandLine.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include "core/StdCompat.h"

#include "Version.h"
#include "scenes/LabScene.h"

namespace {

using Handler = std::function<std::string(std::string_view value, RunOptions& options)>;

struct KnownOption {
    std::string_view name;
    bool takesValue;
    Handler apply;
};

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = compat::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParsePositiveSeconds(std::string_view text) {
    std::optional<double> value = ParseNumber<double>(text);
    if (!value || !std::isfinite(*value) || *value <= 0.0) return std::nullopt;
    return value;
}

std::string Expected(std::string_view option, std::string_view what, std::string_view got) {
    return std::string(option) + " expects " + std::string(what) + ", got '" + std::string(got) + "'";
}

std::string ParseWindowSize(std::string_view text, RunOptions& options) {
    size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return Expected("--window", "WIDTHxHEIGHT, such as 540x960", text);
    std::optional<int> width = ParseNumber<int>(text.substr(0, cross));
    std::optional<int> height = ParseNumber<int>(text.substr(cross + 1));
    auto fits = [](std::optional<int> side) {
        return side && *side >= CommandLine::kSmallestWindowSide && *side <= CommandLine::kLargestWindowSide;
    };
    if (!fits(width) || !fits(height)) {
        return Expected("--window", "WIDTHxHEIGHT with each side from 120 to 8192 pixels", text);
    }
    options.windowWidth = *width;
    options.windowHeight = *height;
    return {};
}

std::string ParseQuality(std::string_view text, RunOptions& options) {
    static constexpr std::string_view kNames[] = {"low", "medium", "high"};
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int level = 0; level < 3; ++level) {
        if (lower == kNames[level] || lower == std::to_string(level)) {
            options.quality = level;
            return {};
        }
    }
    return Expected("--quality", "Low, Medium, High or 0 to 2", text);
}

std::string NotEmpty(std::string_view option, std::string_view text, std::string& target) {
    if (text.empty()) return Expected(option, "a non-empty value", text);
    target = std::string(text);
    return {};
}

const std::vector<KnownOption>& KnownOptions() {
    static const std::vector<KnownOption> options = {
        {"--help", false, [](std::string_view, RunOptions& o) { return o.help = true, std::string(); }},
        {"-h", false, [](std::string_view, RunOptions& o) { return o.help = true, std::string(); }},
        {"--version", false, [](std::string_view, RunOptions& o) { return o.version = true, std::string(); }},
        {"--headless", false,
         [](std::string_view, RunOptions& o) { return o.headless = true, std::string(); }},
        {"--seconds", true,
         [](std::string_view v, RunOptions& o) {
             o.seconds = ParsePositiveSeconds(v);
             if (!o.seconds || *o.seconds < CommandLine::kShortestFrameSeconds)
                 return Expected("--seconds", "a number of seconds, from 0.000001 up", v);
             return std::string();
         }},
        {"--frames", true,
         [](std::string_view v, RunOptions& o) {
             std::optional<long long> frames = ParseNumber<long long>(v);
             if (!frames || *frames < 1)
                 return Expected("--frames", "a whole number of frames, 1 or more", v);
             o.frames = frames;
             return std::string();
         }},
        {"--dt", true,
         [](std::string_view v, RunOptions& o) {
             std::optional<double> seconds = ParsePositiveSeconds(v);
             if (!seconds || *seconds < CommandLine::kShortestFrameSeconds ||
                 *seconds > CommandLine::kLongestFrameSeconds)
                 return Expected("--dt", "a frame time in seconds, from 0.000001 to 1", v);
             o.frameSeconds = static_cast<float>(*seconds);
             return std::string();
         }},
        {"--seed", true,
         [](std::string_view v, RunOptions& o) {
             o.seed = ParseNumber<uint64_t>(v);
             return o.seed ? std::string() : Expected("--seed", "a whole number, 0 or more", v);
         }},
        {"--scene", true, [](std::string_view v, RunOptions& o) { return NotEmpty("--scene", v, o.scene); }},
        {"--layout", true,
         [](std::string_view v, RunOptions& o) { return NotEmpty("--layout", v, o.layoutFile); }},
        {"--events", true,
         [](std::string_view v, RunOptions& o) { return NotEmpty("--events", v, o.storyCatalogueFile); }},
        {"--tuning", true,
         [](std::string_view v, RunOptions& o) { return NotEmpty("--tuning", v, o.tuningFile); }},
        {"--data-dir", true,
         [](std::string_view v, RunOptions& o) { return NotEmpty("--data-dir", v, o.dataDirectory); }},
        {"--dev", false,
         [](std::string_view, RunOptions& o) { return o.developmentRun = true, std::string(); }},
        {"--mobile", false, [](std::string_view, RunOptions& o) { return o.mobile = true, std::string(); }},
        {"--quality", true, ParseQuality},
        {"--skip-intro", false,
         [](std::string_view, RunOptions& o) { return o.skipIntro = true, std::string(); }},
        {"--stats", false, [](std::string_view, RunOptions& o) { return o.stats = true, std::string(); }},
        {"--bench", false, [](std::string_view, RunOptions& o) { return o.bench = true, std::string(); }},
        {"--input", true,
         [](std::string_view v, RunOptions& o) { return NotEmpty("--input", v, o.inputFile); }},
        {"--autoplay", false,
         [](std::string_view, RunOptions& o) { return o.autoplay = true, std::string(); }},
        {"--report", true,
         [](std::string_view v, RunOptions& o) { return NotEmpty("--report", v, o.reportFile); }},
        {"--screenshot", true,
         [](std::string_view v, RunOptions& o) { return NotEmpty("--screenshot", v, o.screenshotFile); }},
        {"--at", true,
         [](std::string_view v, RunOptions& o) {
             std::optional<double> at = ParseNumber<double>(v);
             if (!at || !std::isfinite(*at) || *at < 0.0)
                 return Expected("--at", "a time in seconds, 0 or more", v);
             o.screenshotAt = at;
             return std::string();
         }},
        {"--quit-after", false,
         [](std::string_view, RunOptions& o) { return o.quitAfterScreenshot = true, std::string(); }},
        {"--window", true, ParseWindowSize},
        {"--font", true, [](std::string_view v, RunOptions& o) { return NotEmpty("--font", v, o.fontFile); }},
    };
    return options;
}

const KnownOption* FindOption(std::string_view name) {
    for (const KnownOption& option : KnownOptions()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Combinations that each option allows alone but that make no sense together.
std::string CheckCombination(const RunOptions& o) {
    if (o.seconds && o.frames) return "--seconds and --frames cannot be combined; give one of them";
    if (o.developmentRun && o.mobile)
        return "--dev and --mobile cannot be combined; a run is one or the other";
    if (o.screenshotFile.empty() != !o.screenshotAt) return "--screenshot FILE and --at SECONDS go together";
    if (o.quitAfterScreenshot && o.screenshotFile.empty())
        return "--quit-after needs --screenshot FILE --at SECONDS";
    if (o.headless && !o.screenshotFile.empty())
        return "--screenshot needs a window; it cannot be used with --headless";
    if (o.headless && o.bench) return "--bench measures the window; it cannot be used with --headless";
    if (!o.layoutFile.empty() && !LabScene::IsNamedBy(o.scene))
        return "--layout FILE builds the Lab; use it with --scene Lab";
    return {};
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    Result result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view word = arguments[i];
        std::optional<std::string_view> inlineValue;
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
        if (!option->takesValue && inlineValue) {
            result.error = std::string(word) + " takes no value";
            return result;
        }
        std::string_view value;
        if (option->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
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

std::string CommandLine::VersionText() {
    return std::string("fogstep ") + FOGSTEP_VERSION;
}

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
    std::string text = "Usage: " + std::string(program) + " [options]\n";
    text += R"(
Runs Fogstep in a window, or headless for scripted and automated runs.

  --help, -h            show this help and exit
  --version             show the version and exit
  --headless            no window and no sound device
  --seconds S           stop after S seconds (simulated in a headless run, which
                        stops after 10 s when neither this nor --frames is given)
  --frames N            stop after N frames
  --dt S                fixed frame time in seconds (default 1/60)
  --seed N              seed the random generator for a reproducible run
  --scene NAME|INDEX    start in this scene (default: build index 0): MainMenu (0),
                        Game (1), Lab (2, a test bench built from a layout file),
                        or one of the sandboxes Modules (3), Hex (4), Prototypes (5)
  --layout FILE         with --scene Lab: the layout to build (default:
                        assets/layouts/lab.json; the format is in its README.md)
  --events FILE         play the story events of this catalogue instead of
                        assets/story/events.json (the format is told in
                        src/story/StoryCatalogueReader.h)
  --tuning FILE         play with the numbers of this file instead of
                        assets/tuning.json (each told in assets/tuning.md)
  --data-dir DIR        keep the saved settings and gold in DIR
  --dev                 development run with the log and the engine's diagnostics on
                        stderr, and the sandbox scenes on the title screen (W, A, S,
                        D and the arrow keys move in every run that is not --mobile)
  --mobile              mobile run: swipes only, no keys
  --quality LEVEL       graphics quality: Low, Medium or High
  --skip-intro          start the game without its opening narrative, so a
                        scripted run is timed from the first frame of play
  --window WxH          window size in pixels (default 540x960)
  --font PATH           the UI font (default: DejaVu Sans, or $FOGSTEP_FONT)
  --stats               show frame time, draw calls and object count
  --bench               measure frames per second and print a summary at exit
  --input FILE          replay scripted input (one event a line, # comments):
                          T swipe up|down|left|right [PIXELS]
                          T swipe DX DY      (a drag in pixels, y up)
                          T key NAME
                          T tap X Y          (pixels from 0 to 8192, y up)
                          T click OBJECTNAME
                          T report FILE|-    (the --report summary as of T)
                        T is in seconds from the start; an optional first line
                        "dt S" names the frame time the script was made with,
                        and a run at another frame time says so on stderr
  --autoplay            a built-in player hops along the strip
  --report FILE|-       write a JSON summary of the run at exit
  --screenshot FILE --at S [--quit-after]
                        save a PNG of the window at S seconds (F12 saves one too)

Keys in the window: F11 toggles fullscreen, F12 saves a screenshot.
)";
    return text;
}
