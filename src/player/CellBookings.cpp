/*
 * Hashes, books and frees cells, passing each position through BookingKey so that height plays no
 * part.
 */
#include "player/CellBookings.h"

#include <cstdint>
#include <cstring>
#include <functional>

namespace {

// Adding +0 turns -0 into +0, so both zeros hash alike.
uint32_t CanonicalBits(float value) {
    // Keys that compare equal must hash alike, and == treats both zeros as equal.
    const float canonical = value + 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &canonical, sizeof bits);
    return bits;
}

}  // namespace

size_t CellBookings::BookingKeyHash::operator()(const Vec3& key) const {
    const uint64_t packed = (static_cast<uint64_t>(CanonicalBits(key.x)) << 32) | CanonicalBits(key.z);
    return std::hash<uint64_t>{}(packed);
}

Vec3 CellBookings::BookingKey(const Vec3& position) {
    return {position.x, 0.0f, position.z};
}

void CellBookings::UpdateHash(const Vec3& p_removePos, const Vec3& p_addPos) {
    // Erasing comes first so that an actor staying in its cell keeps it booked.
    hashPos.erase(BookingKey(p_removePos));
    hashPos.insert(BookingKey(p_addPos));
}

bool CellBookings::IsPositionBooked(const Vec3& p_pos) const {
    return hashPos.contains(BookingKey(p_pos));
}
