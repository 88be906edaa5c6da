#include "enemies/EnemyManager.h"

#include <bit>
#include <cstdint>
#include <functional>

namespace {

// Adding +0 turns -0 into +0, so both zeros hash alike.
uint32_t CanonicalBits(float value) {
    return std::bit_cast<uint32_t>(value + 0.0f);
}

}  // namespace

size_t EnemyManager::BookingKeyHash::operator()(const Vec3& key) const {
    const uint64_t packed = (static_cast<uint64_t>(CanonicalBits(key.x)) << 32) | CanonicalBits(key.z);
    return std::hash<uint64_t>{}(packed);
}

Vec3 EnemyManager::BookingKey(const Vec3& position) {
    return {position.x, 0.0f, position.z};
}

void EnemyManager::UpdateHash(const Vec3& p_removePos, const Vec3& p_addPos) {
    hashPos.erase(BookingKey(p_removePos));
    hashPos.insert(BookingKey(p_addPos));
}

bool EnemyManager::IsPositionBooked(const Vec3& p_pos) const {
    return hashPos.contains(BookingKey(p_pos));
}
