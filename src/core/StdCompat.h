#pragma once

// The few C++20 library pieces the game uses that the browser build's standard library (libc++
// 13) lacks, under one name for both builds. Where the library has a piece, compat:: is the
// library's own; everything else the game takes from std directly.

#include <version>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__cpp_lib_coroutine)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace compat {

// Whether the build can start threads: a browser build without them does the work on the frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

#if defined(__cpp_lib_coroutine)
template <typename Promise = void>
using coroutine_handle = std::coroutine_handle<Promise>;
using suspend_always = std::suspend_always;
#else
template <typename Promise = void>
using coroutine_handle = std::experimental::coroutine_handle<Promise>;
using suspend_always = std::experimental::suspend_always;
#endif

#if defined(__cpp_lib_source_location)
using source_location = std::source_location;
#else
// Here function_name() is the bare function name, where the library spells the whole signature.
class source_location {
public:
    static constexpr source_location current(const char* function = __builtin_FUNCTION(),
                                             const char* file = __builtin_FILE(),
                                             int line = __builtin_LINE()) {
        return source_location(function, file, line);
    }
    constexpr const char* function_name() const { return function_; }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return static_cast<unsigned>(line_); }

private:
    constexpr source_location(const char* function, const char* file, int line)
        : function_(function), file_(file), line_(line) {}
    const char* function_;
    const char* file_;
    int line_;
};
#endif

// Floating-point from_chars and to_chars over the C conversions, for a library that lacks them.
// As the library's: no leading space or plus sign is read, nor a hex prefix (of "0x1" only the 0),
// a value out of range is an error that leaves the value alone, and the text written is the
// fewest digits that read back as the same float, in fixed or exponent form, whichever is
// shorter (a whole number too large for a float's digits may differ in its last digits). The C
// conversions' locale is always "C" where these stand in.
inline std::from_chars_result FromCharsByStrtod(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || std::isspace(static_cast<unsigned char>(*digits))) {
        return {first, std::errc::invalid_argument};
    }
    const bool hexPrefix = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const std::string text(first, hexPrefix ? digits + 1 : last);
    char* stop = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &stop);
    const char* end = first + (stop - text.c_str());
    if (end == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

inline std::to_chars_result ToCharsBySnprintf(char* first, char* last, float value) {
    const double exact = static_cast<double>(value);
    char scientific[32];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, exact);
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, exact);
    const char* exponent = std::strchr(scientific, 'e');
    const int power = exponent != nullptr ? std::atoi(exponent + 1) : 0;
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - power), exact);
    const char* text = std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
    const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(std::strlen(text));
    if (length > last - first) return {last, std::errc::value_too_large};
    std::copy(text, text + length, first);
    return {first + length, std::errc()};
}

using std::from_chars;
using std::to_chars;

#if !defined(__cpp_lib_to_chars)
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return FromCharsByStrtod(first, last, value);
}

inline std::to_chars_result to_chars(char* first, char* last, float value) {
    return ToCharsBySnprintf(first, last, value);
}
#endif

}  // namespace compat
