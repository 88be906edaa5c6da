#pragma once

#include <optional>
#include <string_view>

#include "core/Types.h"

class Application;

// Finds where a named UI object sits on the screen, so scripts can click it by name.
class UiLocator {
public:
    // The centre of the first active object of that name with a UI rectangle, in pixels with
    // y up; nothing when the active scene shows no such object.
    static std::optional<Vec2> CentreOf(Application& app, std::string_view objectName);
};
