#pragma once

#include <cstdint>
#include <vector>

#include "platform/Bounds.h"
#include "platform/ColumnTable.h"

// Files proxies (numbered shapes) under the unit grid columns their bounds cover. A column is one
// tile cell of the strip, centred on whole x and z and reaching through all heights, so a ground
// probe looks at one column and a query near the player at the few columns around it. A proxy
// covering more than kMaxColumns columns goes on a short list of large proxies instead, which
// every query checks.
class BroadphaseGrid {
public:
    using ProxyId = uint32_t;
    static constexpr int64_t kMaxColumns = 64;

    struct ColumnRange {
        int minX = 0;
        int minZ = 0;
        int maxX = -1;
        int maxZ = -1;

        int64_t Count() const {
            return (static_cast<int64_t>(maxX) - minX + 1) * (static_cast<int64_t>(maxZ) - minZ + 1);
        }
        bool operator==(const ColumnRange&) const = default;
    };

    // The column holding a world coordinate, clamped far beyond any world the game builds.
    static int ColumnOf(double coordinate);
    // The columns a finite box covers. Bounds that reach a neighbouring column by no more than the
    // touch tolerance stay out of it, so a unit tile at whole x and z files under its own cell only.
    static ColumnRange RangeOf(const Bounds& bounds);

    // Files the proxy under its columns, or moves it there; nothing is refiled when its range stays.
    void Place(ProxyId id, const Bounds& bounds);
    void Remove(ProxyId id);
    bool IsPlaced(ProxyId id) const { return id < placements_.size() && placements_[id].placed; }
    bool IsLarge(ProxyId id) const { return IsPlaced(id) && placements_[id].large; }
    const ColumnRange& RangeOfProxy(ProxyId id) const { return placements_[id].range; }

    // The proxies filed under a column, or null when it holds none.
    const std::vector<ProxyId>* Column(int x, int z) const {
        const uint32_t index = table_.Find(ColumnTable::Key(x, z));
        return index == ColumnTable::kMissing ? nullptr : &columns_[index].members;
    }
    const std::vector<ProxyId>& Large() const { return large_; }
    size_t OccupiedColumns() const { return table_.size(); }

private:
    struct ColumnEntry {
        uint64_t key = 0;
        std::vector<ProxyId> members;
    };
    // Where a proxy is filed: its range, and its index within each column of the range (row by row
    // in x, then z), or within the large list.
    struct Placement {
        bool placed = false;
        bool large = false;
        ColumnRange range;
        std::vector<uint32_t> slots;
    };

    void File(ProxyId id, const ColumnRange& range);
    void Unfile(ProxyId id);
    size_t SlotOf(const Placement& placement, int x, int z) const;
    uint32_t ColumnFor(uint64_t key);
    void Release(uint32_t column);

    ColumnTable table_;
    std::vector<ColumnEntry> columns_;
    std::vector<uint32_t> freeColumns_;
    std::vector<Placement> placements_;
    std::vector<ProxyId> large_;
};
