/*
 * Turns numbers and message patterns into text. FormatFloat lets snprintf round to significant
 * digits in scientific form, and PlaceDigits then rewrites those digits and the exponent as a
 * plain decimal. FormatWith makes one pass from left to right over the pattern and never rescans
 * inserted text, so braces inside an argument stay literal.
 */
#include "platform/ui/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 7;

// Lays out significant digits d1 d2 d3 ... with the first one at the given power of ten.
std::string PlaceDigits(std::string digits, int exponent) {
    // 0.05 arrives as "5" with exponent -2, so one zero goes in front: "0.05".
    if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // 1200 arrives as "12" with exponent 3 and is padded to four digits. Returning here also means
    // the split below has a fraction to show.
    if (digits.size() <= integerDigits) return digits + std::string(integerDigits - digits.size(), '0');
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

}  // namespace

std::string TextFormat::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // Equality also matches -0, which would otherwise keep its minus sign.
    if (value == 0.0f) return "0";

    // Scientific notation does the rounding to significant digits, carries included.
    char scientific[32];
    // The precision counts digits after the point, hence one less: 1234.5 becomes "1.234500e+03".
    std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1, static_cast<double>(value));
    const std::string_view text(scientific);
    const bool negative = text.front() == '-';
    const size_t mantissaStart = negative ? 1 : 0;
    const size_t exponentMark = text.find('e');
    std::string digits;
    for (size_t i = mantissaStart; i < exponentMark; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    // Zero has already returned, so a nonzero digit is left to stop at.
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(scientific + exponentMark + 1);
    std::string formatted = negative ? "-" : "";
    formatted += PlaceDigits(digits, exponent);
    return formatted;
}

std::string TextFormat::FormatInt(long long value) {
    return std::to_string(value);
}

std::string TextFormat::FormatWith(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(pattern.size());
    size_t position = 0;
    while (position < pattern.size()) {
        const size_t open = pattern.find('{', position);
        // A missing opening brace passes its npos on to close, so one test ends the loop for
        // either.
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open + 1);
        if (close == std::string_view::npos) break;
        result.append(pattern.substr(position, open - position));
        const std::string_view indexText = pattern.substr(open + 1, close - open - 1);
        size_t index = 0;
        const auto [end, error] =
            std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The number must fill the braces: "{}" and "{1a}" are ordinary text.
        const bool isPlaceholder =
            !indexText.empty() && error == std::errc() && end == indexText.data() + indexText.size();
        if (isPlaceholder && index < arguments.size()) {
            result.append(arguments[index]);
            position = close + 1;
        } else {
            // Not one of ours: keep the brace and look for a placeholder right after it.
            result.push_back('{');
            // Stepping past just the brace lets "{{0}" with the argument "x" give "{x".
            position = open + 1;
        }
    }
    result.append(pattern.substr(position));
    return result;
}
