#pragma once

#include <string>
#include <string_view>

#include "core/Types.h"

// Labels for the cases of a parameterized test, so that a listing or a failure names the case
// in words instead of its bytes.
class CaseLabel {
public:
    // The text as a test name: letters and digits, "minus" for the sign of a negative number,
    // every other run of characters one underscore; at most 40 characters.
    static std::string Name(std::string_view text);
    // The text quoted and escaped as GoogleTest prints strings, cut after 60 characters.
    static std::string Excerpt(std::string_view text);
    // "(x, y)" and "(x, y, z)".
    static std::string Point(Vec2 point);
    static std::string Point(Vec3 point);
};
