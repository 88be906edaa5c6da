/*
 * Reads an input script into a header and a list of events sorted by time. Parse cuts the text
 * into lines and takes the first word: "dt" and the header words go to their own parsers, and
 * anything else must be the time of an event, whose action is then read. The line parsers share
 * one convention: they return an empty string on success, or else the text of what was expected,
 * to which Parse adds file and line. They work on string views that TakeWord shortens from the
 * front, so the order of the calls is the grammar. The first mistake ends the reading.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include "core/StdCompat.h"

#include "app/CommandLine.h"
#include "core/MoveDir.h"
#include "platform/system/InputFile.h"

namespace {

// Frame times this close together replay alike; a header keeps only so many digits.
constexpr double kSameFrameTime = 1e-5;

// Returns a view into the caller's text, which must outlive it. The '\r' is a blank here because
// std::getline leaves it at the end of a line with Windows line ends.
std::string_view Trim(std::string_view text) {
    const char* kBlanks = " \t\r";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Splits off the first blank-separated word; the rest keeps its inner spaces.
std::string_view TakeWord(std::string_view& text) {
    // From "  swipe  up 80" this returns "swipe" and leaves "up 80". When no words remain, both
    // the word and the rest are empty, which callers use to detect a missing value.
    text = Trim(text);
    size_t end = text.find_first_of(" \t");
    std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : Trim(text.substr(end));
    return word;
}

std::optional<double> ParseFinite(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = compat::from_chars(text.data(), end, value);
    // The whole word must be the number: "1.5x" stops early and fails. The finite test is needed
    // because from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Pixels are kept as floats: a larger value would turn into an endless drag.
bool FitsAFloat(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

std::optional<MoveDir> ParseDirection(std::string_view word) {
    if (word == "up") return MoveDir::Forward;
    if (word == "down") return MoveDir::Backward;
    if (word == "left") return MoveDir::Left;
    if (word == "right") return MoveDir::Right;
    return std::nullopt;
}

// Names the offending word in a message, with a plain "nothing" where the line ended too soon.
std::string Got(std::string_view word) {
    return word.empty() ? "nothing" : InputFile::Quote(word);
}

std::string FormatSeconds(float seconds) {
    char text[32];
    auto [end, error] = compat::to_chars(text, text + sizeof text, seconds);
    return error == std::errc() ? std::string(text, end) : std::to_string(seconds);
}

// A point on the screen: no window is larger, and a point beyond a float would not survive the cast.
std::string ParsePoint(std::string_view& rest, const std::string& after, const std::string& what,
                       Vec2& point) {
    // Both words are taken before either is checked, and the caller's view moves past them, so it
    // can go on reading after the point.
    std::string_view xWord = TakeWord(rest);
    std::string_view yWord = TakeWord(rest);
    std::optional<double> x = ParseFinite(xWord);
    std::optional<double> y = ParseFinite(yWord);
    if (!x) return "expected the pixel X after '" + after + "', got " + Got(xWord);
    if (!y) return "expected the pixel Y after '" + after + " X', got " + Got(yWord);
    constexpr double kFarthest = CommandLine::kLargestWindowSide;
    // Checked as doubles, before the cast to float below; 0 and the largest side are both
    // accepted.
    if (*x < 0.0 || *x > kFarthest || *y < 0.0 || *y > kFarthest) {
        return "expected " + what + " inside the window, X and Y from 0 to " +
               std::to_string(CommandLine::kLargestWindowSide) + " pixels, got " +
               Got(std::string(xWord) + " " + std::string(yWord));
    }
    point = Vec2(static_cast<float>(*x), static_cast<float>(*y));
    return {};
}

// What may follow a press: where it lands ("from X Y", swipes only) and when it is let go.
std::string ParsePressEnd(std::string_view rest, ScriptedEvent& event, bool takesFrom) {
    // The order is fixed, "from" before "until", and both may be left out. A "from" that comes
    // after "until" is left over as an unread word and refused.
    std::string_view word = TakeWord(rest);
    if (takesFrom && word == "from") {
        Vec2 point{0.0f};
        if (std::string expected = ParsePoint(rest, "from", "a press", point); !expected.empty())
            return expected;
        event.from = point;
        word = TakeWord(rest);
    }
    if (word == "until") {
        std::string_view timeWord = TakeWord(rest);
        std::optional<double> until = ParseFinite(timeWord);
        // Compares with the event's own time, so that must be set before the action is parsed. For
        // a press at 1.5, "until 1.5" passes and "until 1.2" does not.
        if (!until || *until < event.time)
            return "expected the time the press is let go, not before its own, got " + Got(timeWord);
        event.until = *until;
        word = TakeWord(rest);
    }
    // Joins the word already taken with the rest, so "key w 3 x" is reported as "3 x" and not just
    // as "x".
    if (!word.empty()) {
        const std::string unread = std::string(word) + (rest.empty() ? "" : " ") + std::string(rest);
        return std::string("expected ") + (takesFrom ? "'from X Y', " : "") +
               "'until T' or the end of the line, got " + Got(unread);
    }
    return {};
}

std::string ParseSwipeLength(std::string_view rest, MoveDir direction, ScriptedEvent& event) {
    float pixels = InputScript::kDefaultSwipePixels;
    std::string_view length = Trim(rest);
    // Looks ahead on a copy, as the length is optional. In "up 80 from 10 20" the 80 is taken and
    // the rest moves on to "from 10 20"; in "up until 2" the rest stays whole for ParsePressEnd
    // and the default length holds.
    std::string_view afterLength = length;
    std::string_view first = TakeWord(afterLength);
    if (!first.empty() && first != "from" && first != "until") {
        std::optional<double> parsed = ParseFinite(first);
        // The direction already gives the sign, so a length must be above 0; a drag the other way
        // is written with the opposite word.
        if (!parsed || *parsed <= 0.0) return "expected a swipe length in pixels above 0, got " + Got(first);
        if (!FitsAFloat(*parsed)) return "the swipe length " + Got(first) + " is too large";
        pixels = static_cast<float>(*parsed);
        rest = afterLength;
    }
    event.drag = SwipeDirection(direction) * pixels;
    return ParsePressEnd(rest, event, true);
}

std::string ParseSwipeVector(std::string_view xWord, std::string_view rest, ScriptedEvent& event) {
    std::string_view yWord = TakeWord(rest);
    // Read without a check of its own below: ParseSwipe comes here only after the same word has
    // parsed as a finite number. Another caller would have to make sure of that too.
    std::optional<double> dx = ParseFinite(xWord);
    std::optional<double> dy = ParseFinite(yWord);
    if (!dy) return "expected the pixel DY after 'swipe DX', got " + Got(yWord);
    if (!FitsAFloat(*dx) || !FitsAFloat(*dy))
        return "the swipe " + Got(std::string(xWord) + " " + std::string(yWord)) + " is too large";
    event.drag = Vec2(static_cast<float>(*dx), static_cast<float>(*dy));
    return ParsePressEnd(rest, event, true);
}

std::string ParseSwipe(std::string_view rest, ScriptedEvent& event) {
    event.kind = ScriptedEvent::Kind::Swipe;
    std::string_view first = TakeWord(rest);
    // A direction word is tried first, then a number, which can only be the DX of a vector. The
    // two never overlap, as none of the direction words parses as a number.
    if (std::optional<MoveDir> direction = ParseDirection(first))
        return ParseSwipeLength(rest, *direction, event);
    if (ParseFinite(first)) return ParseSwipeVector(first, rest, event);
    return "expected up, down, left, right or a pixel vector DX DY after 'swipe', got " + Got(first);
}

std::string ParseKey(std::string_view rest, ScriptedEvent& event) {
    std::string_view name = TakeWord(rest);
    std::optional<KeyCode> key = ParseKeyCode(name);
    if (!key) return "expected a key name such as w, space or escape after 'key', got " + Got(name);
    event.kind = ScriptedEvent::Kind::Key;
    event.key = *key;
    // A key has no place on the screen, so "from" is not taken and is reported as an unread word.
    return ParsePressEnd(rest, event, false);
}

std::string ParsePad(std::string_view rest, ScriptedEvent& event) {
    std::string_view name = TakeWord(rest);
    std::optional<PadButton> button = ParsePadButton(name);
    if (!button) return "expected a pad button such as south, start or up after 'pad', got " + Got(name);
    event.kind = ScriptedEvent::Kind::Pad;
    event.pad = *button;
    return ParsePressEnd(rest, event, false);
}

std::string ParseTap(std::string_view rest, ScriptedEvent& event) {
    // The point is a required part of a tap and is read straight into the event, which is why the
    // press end below takes no "from" either.
    if (std::string expected = ParsePoint(rest, "tap", "a tap", event.point); !expected.empty())
        return expected;
    event.kind = ScriptedEvent::Kind::Tap;
    return ParsePressEnd(rest, event, false);
}

// Reads the part of a line after its time; returns what was expected when it does not fit.
std::string ParseAction(std::string_view rest, ScriptedEvent& event) {
    std::string_view action = TakeWord(rest);
    if (action == "swipe") return ParseSwipe(rest, event);
    if (action == "key") return ParseKey(rest, event);
    if (action == "pad") return ParsePad(rest, event);
    if (action == "tap") return ParseTap(rest, event);
    if (action == "click") {
        // Takes the whole rest of the line, so a name may hold spaces: "click Play Button" looks
        // for "Play Button". It also means that an "until" here would become part of the name.
        if (rest.empty()) return "expected the name of a UI object after 'click'";
        event.kind = ScriptedEvent::Kind::Click;
        event.objectName = std::string(rest);
        return {};
    }
    if (action == "report") {
        if (rest.empty()) return "expected the file to write the report to after 'report'";
        event.kind = ScriptedEvent::Kind::Report;
        event.reportFile = std::string(rest);
        return {};
    }
    return "expected swipe, key, pad, tap, click or report after the time, got " + Got(action);
}

std::string ParseFrameTime(std::string_view rest, std::optional<float>& frameSeconds) {
    std::string_view word = TakeWord(rest);
    std::optional<double> seconds = ParseFinite(word);
    // The limits are tested on the double, before it is narrowed to a float; the result is set
    // only once the whole line has passed.
    if (!seconds || *seconds < CommandLine::kShortestFrameSeconds ||
        *seconds > CommandLine::kLongestFrameSeconds)
        return "expected a frame time in seconds from 0.000001 to 1 after 'dt', got " + Got(word);
    if (!rest.empty()) return "expected the end of the line, got " + Got(rest);
    frameSeconds = static_cast<float>(*seconds);
    return {};
}

// Adds to the list it is given and never clears it, so several "steps" lines make one run of frame
// times in file order.
std::string ParseSteps(std::string_view rest, std::vector<float>& steps) {
    if (rest.empty()) return "expected frame times in seconds from 0.000001 to 1 after 'steps', got nothing";
    while (!rest.empty()) {
        std::string_view word = TakeWord(rest);
        std::optional<double> seconds = ParseFinite(word);
        if (!seconds || *seconds < 0.0 || *seconds > CommandLine::kLongestFrameSeconds)
            return "expected frame times in seconds from 0.000001 to 1 after 'steps', got " + Got(word);
        steps.push_back(static_cast<float>(*seconds));
    }
    return {};
}

std::string ParseSeed(std::string_view rest, std::optional<uint64_t>& seed) {
    std::string_view word = TakeWord(rest);
    uint64_t value = 0;
    // Integer from_chars takes no plus sign, and no minus for an unsigned type; a value past 64
    // bits comes back as an error. "12.5" stops at the dot and fails the test of the end.
    auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || stop != word.data() + word.size())
        return "expected a whole number 0 or more after 'seed', got " + Got(word);
    if (!rest.empty()) return "expected the end of the line, got " + Got(rest);
    seed = value;
    return {};
}

std::string ParseLength(std::string_view rest, std::optional<long long>& length) {
    std::string_view word = TakeWord(rest);
    long long value = 0;
    auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Being signed, the type lets a minus through, so numbers below 0 need their own test here. A
    // length of 0 is accepted.
    if (word.empty() || error != std::errc() || stop != word.data() + word.size() || value < 0)
        return "expected a number of frames, 0 or more, after 'length', got " + Got(word);
    if (!rest.empty()) return "expected the end of the line, got " + Got(rest);
    length = value;
    return {};
}

std::string ParseIntro(std::string_view rest, std::optional<bool>& intro) {
    std::string_view word = TakeWord(rest);
    if ((word != "play" && word != "skip") || !rest.empty())
        return "expected play or skip after 'intro', got " + Got(word);
    intro = word == "play";
    return {};
}

std::string ParseWords(std::string_view rest, const char* name, std::string& value) {
    // An empty value is refused, so a "version" line that was read always leaves a name behind,
    // and that is what IsRecording goes by.
    if (rest.empty()) return std::string("expected a name after '") + name + "'";
    value = std::string(rest);
    return {};
}

std::string ParseClock(std::string_view rest, InputScript::Header& header) {
    std::string_view phaseWord = TakeWord(rest);
    std::string_view scaleWord = TakeWord(rest);
    std::optional<double> phase = ParseFinite(phaseWord);
    std::optional<double> scale = ParseFinite(scaleWord);
    if (!phase || *phase < 0.0 || *phase > 1.0)
        return "expected the fixed steps' phase in seconds after 'clock', got " + Got(phaseWord);
    if (!scale || *scale < 0.0 || !FitsAFloat(*scale))
        return "expected the time scale after 'clock PHASE', got " + Got(scaleWord);
    if (!rest.empty()) return "expected the end of the line, got " + Got(rest);
    // Both values are stored together after all the checks, so a bad line never leaves the phase
    // set without the scale.
    header.fixedPhase = *phase;
    header.timeScale = static_cast<float>(*scale);
    return {};
}

// Must agree with the branches of ParseHeaderLine: its last return takes every word without a
// branch of its own as "length", so a word added only here would be read as a number of frames.
bool IsHeaderWord(std::string_view word) {
    return word == "steps" || word == "version" || word == "seed" || word == "scene" || word == "intro" ||
           word == "length" || word == "clock" || word == "window";
}

// Reads one header line other than "dt"; what was expected when it does not fit.
std::string ParseWindow(std::string_view rest, std::optional<Vec2>& window) {
    Vec2 size{0.0f};
    if (std::string expected = ParsePoint(rest, "window", "a window size", size); !expected.empty())
        return expected;
    // ParsePoint lets 0 through, which is a fine place for a tap but not a size for a window.
    if (size.x < 1.0f || size.y < 1.0f) return "expected a window of a pixel or more each way";
    if (!rest.empty()) return "expected the end of the line, got " + Got(rest);
    window = size;
    return {};
}

std::string ParseHeaderLine(std::string_view word, std::string_view rest, InputScript::Header& header,
                            bool frameTimeNamed) {
    if (word == "steps") {
        // Catches "steps" after "dt"; Parse catches the other order itself, so neither can follow
        // the other in a script.
        if (frameTimeNamed) return "a script names its frame time with 'dt' or with 'steps', not both";
        return ParseSteps(rest, header.steps);
    }
    if (word == "version") return ParseWords(rest, "version", header.version);
    if (word == "scene") return ParseWords(rest, "scene", header.scene);
    if (word == "seed") return ParseSeed(rest, header.seed);
    if (word == "intro") return ParseIntro(rest, header.intro);
    if (word == "clock") return ParseClock(rest, header);
    if (word == "window") return ParseWindow(rest, header.window);
    return ParseLength(rest, header.length);
}

}  // namespace

InputScript::Result InputScript::Parse(std::string_view text, const std::string& fileName) {
    Result result;
    result.script.fileName_ = fileName;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        // Blank and comment lines count too, so the number in a message is the one an editor
        // shows.
        ++lineNumber;
        std::string_view line = raw;
        // The comment is cut off before anything is parsed, so a '#' cannot be part of an object
        // or file name. Without one, find gives npos and the whole line is kept.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        auto fail = [&](const std::string& expected) {
            result.error = fileName + ":" + std::to_string(lineNumber) + ": " + expected;
            return result;
        };
        std::string_view first = TakeWord(line);
        Header& header = result.script.header_;
        if (first == "dt") {
            // Events present or a frame time already set both mean the line came too late or
            // twice. Other header lines may be repeated: a second "seed" replaces the first, and
            // "steps" lines add up.
            if (!result.script.events_.empty() || result.script.frameSeconds_)
                return fail("the frame time line 'dt S' comes once, before the first event");
            if (!header.steps.empty())
                return fail("a script names its frame time with 'dt' or with 'steps', not both");
            if (std::string expected = ParseFrameTime(line, result.script.frameSeconds_); !expected.empty())
                return fail(expected);
            continue;
        }
        if (IsHeaderWord(first)) {
            if (!result.script.events_.empty())
                return fail("the header line '" + std::string(first) + "' comes before the first event");
            const bool frameTimeNamed = result.script.frameSeconds_.has_value();
            if (std::string expected = ParseHeaderLine(first, line, header, frameTimeNamed);
                !expected.empty())
                return fail(expected);
            continue;
        }
        ScriptedEvent event;
        event.line = lineNumber;
        std::optional<double> time = ParseFinite(first);
        if (!time || *time < 0.0)
            return fail("expected a time in seconds (0 or more) first, got " + Got(first));
        // Set before ParseAction, which compares an "until" with it.
        event.time = *time;
        if (std::string expected = ParseAction(line, event); !expected.empty()) return fail(expected);
        result.script.events_.push_back(std::move(event));
    }
    // Needed for recordings, where a key's line is written at its release: a key held from 1 to 5
    // comes after a tap made and let go at 2, and sorting puts the key first again. The stable
    // sort keeps the file's order for equal times.
    std::stable_sort(result.script.events_.begin(), result.script.events_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
    return result;
}

InputScript::Result InputScript::Load(const std::string& path) {
    std::string content;
    Result unread;
    // The reader writes its message straight into the result, so a file that could not be read
    // comes back with an empty script and that error.
    if (!InputFile::Read(path, content, unread.error)) return unread;
    return Parse(content, path);
}

std::string InputScript::FrameTimeNotice(std::optional<float> runFrameSeconds) const {
    // Only a "dt" line sets this, so a script with "steps" gives no notice.
    if (!frameSeconds_) return {};
    const double recorded = *frameSeconds_;
    // The tolerance is relative to the script's frame time. Against a run at 1/60 s, "dt
    // 0.0166667" is off by about 2 parts in a million and passes, while "dt 0.016667" is off by
    // about 20 and gives the notice. A run on the real clock has no value to compare and gets the
    // notice too.
    if (runFrameSeconds && std::abs(*runFrameSeconds - recorded) <= kSameFrameTime * recorded) return {};
    const std::string run = runFrameSeconds ? "steps " + FormatSeconds(*runFrameSeconds) + " s a frame"
                                            : "follows the real clock";
    return fileName_ + " was made at " + FormatSeconds(*frameSeconds_) + " s a frame but this run " + run +
           ", so the replay may play out differently (give --dt " + FormatSeconds(*frameSeconds_) +
           " to match)";
}
