#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace {

std::string_view Trim(std::string_view text) {
    const char* kBlanks = " \t\r";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Splits off the first blank-separated word; the rest keeps its inner spaces.
std::string_view TakeWord(std::string_view& text) {
    text = Trim(text);
    size_t end = text.find_first_of(" \t");
    std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : Trim(text.substr(end));
    return word;
}

std::optional<double> ParseFinite(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<MoveDir> ParseDirection(std::string_view word) {
    if (word == "up") return MoveDir::Forward;
    if (word == "down") return MoveDir::Backward;
    if (word == "left") return MoveDir::Left;
    if (word == "right") return MoveDir::Right;
    return std::nullopt;
}

std::string Got(std::string_view word) {
    if (word.empty()) return "nothing";
    std::string quoted = "'";
    quoted.append(word).append("'");
    return quoted;
}

// Reads the part of a line after its time; returns what was expected when it does not fit.
std::string ParseAction(std::string_view rest, ScriptedEvent& event) {
    std::string_view action = TakeWord(rest);
    if (action == "swipe") {
        std::string_view direction = TakeWord(rest);
        std::optional<MoveDir> dir = ParseDirection(direction);
        if (!dir) return "expected up, down, left or right after 'swipe', got " + Got(direction);
        event.kind = ScriptedEvent::Kind::Swipe;
        event.direction = *dir;
        if (rest.empty()) return {};
        std::string_view length = TakeWord(rest);
        std::optional<double> pixels = ParseFinite(length);
        if (!pixels || *pixels <= 0.0) return "expected a swipe length in pixels above 0, got " + Got(length);
        // Kept as a float: a longer swipe would turn into an endless one.
        if (*pixels > std::numeric_limits<float>::max())
            return "the swipe length " + Got(length) + " is too large";
        event.pixels = static_cast<float>(*pixels);
    } else if (action == "key") {
        std::string_view name = TakeWord(rest);
        std::optional<KeyCode> key = ParseKeyCode(name);
        if (!key) return "expected a key name such as w, space or escape after 'key', got " + Got(name);
        event.kind = ScriptedEvent::Kind::Key;
        event.key = *key;
    } else if (action == "tap") {
        std::string_view xWord = TakeWord(rest);
        std::string_view yWord = TakeWord(rest);
        std::optional<double> x = ParseFinite(xWord);
        std::optional<double> y = ParseFinite(yWord);
        if (!x) return "expected the pixel X after 'tap', got " + Got(xWord);
        if (!y) return "expected the pixel Y after 'tap X', got " + Got(yWord);
        event.kind = ScriptedEvent::Kind::Tap;
        event.point = Vec2(static_cast<float>(*x), static_cast<float>(*y));
    } else if (action == "click") {
        if (rest.empty()) return "expected the name of a UI object after 'click'";
        event.kind = ScriptedEvent::Kind::Click;
        event.objectName = std::string(rest);
        return {};
    } else {
        return "expected swipe, key, tap or click after the time, got " + Got(action);
    }
    if (!rest.empty()) return "expected the end of the line, got " + Got(rest);
    return {};
}

}  // namespace

InputScript::Result InputScript::Parse(std::string_view text, const std::string& fileName) {
    Result result;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        ++lineNumber;
        std::string_view line = raw;
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        auto fail = [&](const std::string& expected) {
            result.error = fileName + ":" + std::to_string(lineNumber) + ": " + expected;
            return result;
        };
        ScriptedEvent event;
        event.line = lineNumber;
        std::string_view timeWord = TakeWord(line);
        std::optional<double> time = ParseFinite(timeWord);
        if (!time || *time < 0.0)
            return fail("expected a time in seconds (0 or more) first, got " + Got(timeWord));
        event.time = *time;
        if (std::string expected = ParseAction(line, event); !expected.empty()) return fail(expected);
        result.script.events_.push_back(std::move(event));
    }
    std::stable_sort(result.script.events_.begin(), result.script.events_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
    return result;
}

InputScript::Result InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Result result;
        result.error = path + ": cannot be read; expected a readable input script";
        return result;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return Parse(content.str(), path);
}
