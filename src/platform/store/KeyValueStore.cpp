#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

namespace {

int TruncateToInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

const char* KeyValueStore::StateName(State state) {
    switch (state) {
        case State::Saving:
            return "saving";
        case State::Retrying:
            return "retrying";
        case State::ReadOnly:
            return "read-only";
        case State::Memory:
            break;
    }
    return "memory";
}

int KeyValueStore::Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int KeyValueStore::AsInt(const StoredValue& stored, long long kept, int defaultValue) {
    if (!stored.found) return kept != 0 ? Saturate(kept) : defaultValue;
    if (stored.isFloat) return TruncateToInt(stored.floatValue + static_cast<double>(kept), defaultValue);
    return Saturate(stored.intValue + kept);
}

float KeyValueStore::AsFloat(const StoredValue& stored, long long kept, float defaultValue) {
    if (!stored.found) return kept != 0 ? static_cast<float>(Saturate(kept)) : defaultValue;
    return stored.isFloat ? static_cast<float>(stored.floatValue + static_cast<double>(kept))
                          : static_cast<float>(Saturate(stored.intValue + kept));
}

std::string KeyValueStore::UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
