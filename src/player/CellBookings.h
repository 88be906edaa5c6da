#pragma once

#include <cstddef>
#include <unordered_set>

#include "core/Types.h"

// The table of booked cells that keeps every actor to a cell of its own: a cell that an actor
// stands on or is hopping to is booked, and no other actor steps in. The enemy registry on the
// player's object is this table; the player books through it without knowing the enemies.
class CellBookings {
public:
    // A booked cell is keyed by its x and z only; +0 and -0 are the same cell.
    struct BookingKeyHash {
        size_t operator()(const Vec3& key) const;
    };
    struct BookingKeyEqual {
        bool operator()(const Vec3& a, const Vec3& b) const { return a.x == b.x && a.z == b.z; }
    };
    using BookingTable = std::unordered_set<Vec3, BookingKeyHash, BookingKeyEqual>;

    BookingTable hashPos;

    virtual ~CellBookings() = default;

    // Frees the cell of p_removePos (if booked), then books the cell of p_addPos.
    void UpdateHash(const Vec3& p_removePos, const Vec3& p_addPos);
    bool IsPositionBooked(const Vec3& p_pos) const;

    static Vec3 BookingKey(const Vec3& position);
};
