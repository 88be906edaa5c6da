/*
 * Holds the project's own number parsing and writing against the standard library's, input by
 * input. Small adapters give both sides the same function signature, so that one helper can run
 * either and collect its result. Expected values come mostly from the library call itself and not
 * from a written table.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>

#include "core/StdCompat.h"

namespace {

struct Parsed {
    std::errc error;
    size_t consumed;
    double value;
};

// Takes the parser as a plain function pointer and turns its end pointer into a count, so two
// results can be compared directly. For "12abc" a decimal parser stops after 2 characters and
// reports no error.
Parsed ParseWith(std::from_chars_result (*parse)(const char*, const char*, double&), std::string_view text) {
    double value = -7.0;  // what a failed parse must leave alone
    const auto [end, error] = parse(text.data(), text.data() + text.size(), value);
    return {error, static_cast<size_t>(end - text.data()), value};
}

// The library function is overloaded and has a further defaulted format parameter, so it cannot be
// passed directly as a pointer of this type.
std::from_chars_result LibraryFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

// The browser build reads command-line and input-script numbers with the stand-in; it must take
// and refuse exactly what the library does, and stop where it stops.
TEST(StdCompatTest, TheStandInReadsDecimalsAsTheLibraryDoes) {
    // Besides plain numbers, the list holds forms that strtod alone would accept but from_chars
    // does not, such as a leading plus sign, leading white space and hexadecimal. Values beyond a
    // double's range are there for the error code.
    const std::string_view cases[] = {"0",   "2.5",   "-0.25",  "1e3",    "1E-3",
                                      ".5",  "5.",    "12abc",  "1e",     "1e+",
                                      "inf", "-inf",  "nan",    "",       "-",
                                      "+1",  " 1",    "\t1",    "0x10",   "-0x1",
                                      "abc", "1e400", "-1e400", "1e-400", "0.016666666666666666",
                                      "--1", "- 1",   "1 2"};
    for (std::string_view text : cases) {
        SCOPED_TRACE(std::string(text));
        const Parsed library = ParseWith(LibraryFromChars, text);
        const Parsed standIn = ParseWith(compat::FromCharsByStrtod, text);
        EXPECT_EQ(standIn.error, library.error);
        EXPECT_EQ(standIn.consumed, library.consumed);
        // If the library reads a NaN, the value comparison is skipped, and only the error and the
        // length are compared.
        if (library.value == library.value) {  // NaN is never equal to itself
            EXPECT_EQ(standIn.value, library.value);
        }
    }
}

// room is how much of the buffer the writer may use, so it must not exceed 32. The library call
// writes no terminating zero, which is why the string is built from both end pointers.
std::string Write(std::to_chars_result (*write)(char*, char*, float), float value, size_t room = 32) {
    char text[32];
    const auto [end, error] = write(text, text + room, value);
    return error == std::errc() ? std::string(text, end) : "error";
}

std::to_chars_result LibraryToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}

TEST(StdCompatTest, TheStandInWritesFrameTimesAsTheLibraryDoes) {
    const float cases[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.02f, 0.1f,  0.5f,   1.0f, 2.5f,  0.0001f,
                           1e-5f,        -0.25f,       0.0f,  12.0f, 100.0f, 1e6f, 1e30f, 0.00123f};
    for (float value : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Write(compat::ToCharsBySnprintf, value), Write(LibraryToChars, value));
    }
    // One sixtieth needs more than four characters, so the writer has to report an error and not a
    // shortened number.
    EXPECT_EQ(Write(compat::ToCharsBySnprintf, 1.0f / 60.0f, 4), "error");
}

}  // namespace
