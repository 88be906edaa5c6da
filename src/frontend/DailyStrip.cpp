/*
 * Turns a calendar date into a run seed and starts a run on it. PlayDaily takes the date from
 * Today, hashes it with SeedOf and leaves the seed in nextRun before the menu begins its scene
 * change. ReadDate stands apart and checks dates that come as text.
 */
#include "frontend/DailyStrip.h"

#include <charconv>
#include <ctime>

#include "frontend/SettingMenu.h"
#include "platform/system/Application.h"

void DailyStrip::PlayDaily() {
    app().nextRun = Application::RunSeed{SeedOf(Today(app())), true};
    if (menu) menu->EnterScene(gameSceneIndex);
}

uint32_t DailyStrip::SeedOf(const std::string& date) {
    uint32_t hash = 2166136261u;
    for (const unsigned char c : date) {
        hash ^= c;
        // Unsigned arithmetic wraps modulo 2^32, which the hash relies on.
        hash *= 16777619u;
    }
    return hash;
}

std::string DailyStrip::Today(const Application& app) {
    if (!app.today.empty()) return app.today;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

std::optional<std::string> DailyStrip::ReadDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&](size_t from, size_t length) {
        int value = -1;
        const char* first = text.data() + from;
        const auto [end, error] = std::from_chars(first, first + length, value);
        // The whole field must parse: "1a" stops after one character and gives -1, which the range
        // checks below refuse.
        return error == std::errc() && end == first + length ? value : -1;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
    // 2024-02-29 passes, but 1900-02-29 does not: 1900 divides by 100 and not by 400, so its
    // February has 28 days.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int inMonth = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > inMonth) return std::nullopt;
    return text;
}
