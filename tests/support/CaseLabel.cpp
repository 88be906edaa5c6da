/*
 * Turns test inputs into short readable labels: identifier-like names, quoted excerpts and
 * coordinates.
 */
#include "support/CaseLabel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

// Works through the text one character at a time: "-5, b" becomes "minus5_b". A dash counts as a
// sign only before a digit and at the start or after a separator, so "a-5" becomes "a_5".
std::string CaseLabel::Name(std::string_view text) {
    constexpr size_t kLongest = 40;
    std::string name;
    for (size_t i = 0; i < text.size() && name.size() < kLongest; ++i) {
        const char c = text[i];
        const bool negative = c == '-' && i + 1 < text.size() &&
                              std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                              (name.empty() || name.back() == '_');
        if (negative) {
            name += "minus";
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    // GoogleTest does not accept an empty case name, so text without letters or digits gets a word
    // of its own.
    return name.empty() ? "nothing" : name;
}

std::string CaseLabel::Excerpt(std::string_view text) {
    constexpr size_t kLongest = 60;
    if (text.size() <= kLongest) return testing::PrintToString(std::string(text));
    // The cut is made before escaping, and the dots stand outside the closing quote.
    return testing::PrintToString(std::string(text.substr(0, kLongest))) + "...";
}

std::string CaseLabel::Point(Vec2 point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

std::string CaseLabel::Point(Vec3 point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ", " << point.z << ")";
    return text.str();
}
