#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Application;
class SettingMenu;

// The day's strip: one seed for each UTC date, the same for every player on that day, so a run can
// be compared and shared. The seed is the 32-bit FNV-1a hash of the date's ten characters
// "YYYY-MM-DD" (offset basis 2166136261, prime 16777619), never the process's random numbers.
// On the menu it is the Daily button: the next game run plays the day's strip.
class DailyStrip : public Component {
public:
    Ref<SettingMenu> menu;
    int gameSceneIndex = 1;

    // Bound to the menu's Daily button: enters the game as the menu's Play does, on the day's seed.
    void PlayDaily();

    static uint32_t SeedOf(const std::string& date);
    // The UTC date now, or the one the launch fixed (Application::today).
    static std::string Today(const Application& app);
    // A real calendar day written YYYY-MM-DD, or nothing.
    static std::optional<std::string> ReadDate(const std::string& text);
};
