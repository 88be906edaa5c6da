#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Numbers and messages as the player reads them: plain decimals, "{0}"-style placeholders.
class TextFormat {
public:
    // Up to 7 significant digits, no trailing zeros, never an exponent; -0 reads as "0".
    // Not-a-number and infinities read "NaN", "Infinity" and "-Infinity".
    static std::string FormatFloat(float value);
    static std::string FormatInt(long long value);

    // Replaces "{0}", "{1}", ... with the arguments: integers in decimal, floats through
    // FormatFloat, text as it is. A placeholder without a matching argument stays as written.
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return FormatWith(pattern, {ArgumentText(args)...});
    }

private:
    static std::string FormatWith(std::string_view pattern, const std::vector<std::string>& arguments);

    template <typename T>
    static std::string ArgumentText(const T& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            return argument ? "true" : "false";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, argument);
        } else if constexpr (std::is_integral_v<T>) {
            return FormatInt(static_cast<long long>(argument));
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatFloat(static_cast<float>(argument));
        } else {
            return std::string(std::string_view(argument));
        }
    }
};
