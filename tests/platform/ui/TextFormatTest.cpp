/*
 * Pins down the exact text TextFormat returns for floats, integers and brace placeholders.
 * Expected strings are compared whole, so a change in rounding, trailing zeros or the treatment of
 * an unmatched brace shows up here. The placeholder cases also mix argument types in one call.
 */
#include "platform/ui/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(TextFormatTest, FloatsArePlainDecimalsWithUpToSevenSignificantDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // Digits are counted from the first significant one: 1234567.8 keeps seven and rounds to
    // 1234568, while a third keeps seven after the point. Trailing zeros go, negative zero loses
    // its sign, and exponents are written out in full.
    const Case cases[] = {
        {0.5f, "0.5"},
        {15.0f, "15"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.8f, "1234568"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {1e-5f, "0.00001"},
        {-0.0f, "0"},
        {0.0f, "0"},
        {-2.75f, "-2.75"},
        {123.45f, "123.45"},
        {9999999.0f, "9999999"},
        {1.9999999f, "2"},  // rounding carries into the leading digit
        {1e20f, "100000000000000000000"},
        {std::nanf(""), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::FormatFloat(c.value), c.expected) << c.expected;
}

TEST(TextFormatTest, IntegersInDecimal) {
    EXPECT_EQ(TextFormat::FormatInt(0), "0");
    EXPECT_EQ(TextFormat::FormatInt(-42), "-42");
    // The magnitude of this value does not fit in a long long, so a formatter that negates first
    // would overflow.
    EXPECT_EQ(TextFormat::FormatInt(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

TEST(TextFormatTest, PlaceholdersTakeTheirArguments) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    const std::string name = "Ayu";
    // A placeholder is replaced when its index names a given argument; otherwise its text stays as
    // written. Doubled braces are no escape: in {{0}} the inner {0} becomes 5 and the outer pair
    // remains.
    const Case cases[] = {
        {TextFormat::Format("Distance: {0}m  Gold: {1}", 12, 3.5f), "Distance: 12m  Gold: 3.5"},
        {TextFormat::Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b"},
        {TextFormat::Format("{0} meets {2}", name, 1), "Ayu meets {2}"},
        {TextFormat::Format("no arguments {0}"), "no arguments {0}"},
        {TextFormat::Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten"},
        {TextFormat::Format("{} {x} {-1} {0", 5), "{} {x} {-1} {0"},
        {TextFormat::Format("{{0}}", 5), "{5}"},
        {TextFormat::Format("{0}", "{0}"), "{0}"},  // arguments are not expanded again
        {TextFormat::Format("{0} {1} {2}", 2.0, 7LL, std::string_view("sv")), "2 7 sv"},
        {TextFormat::Format("{99999999999999999999999}", 1), "{99999999999999999999999}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
