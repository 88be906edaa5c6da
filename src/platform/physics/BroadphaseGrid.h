#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/Bounds.h"
#include "platform/physics/IndexTable.h"

// Files proxies (numbered shapes) under the unit grid columns their bounds cover. A column is one
// tile cell of the strip, centred on whole x and z and reaching through all heights, so a ground
// probe looks at one column and a query near the player at the few columns around it. Columns are
// found through square chunks of 8 x 8, one hash lookup per chunk, so a wide query does not pay a
// lookup for every cell. A proxy covering more than kMaxColumns columns goes on a short list of
// large proxies instead, which every query checks.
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

    // Files the proxy under its columns, or moves it there; nothing is refiled when its range stays,
    // but its columns count as changed either way.
    void Place(ProxyId id, const Bounds& bounds);
    void Remove(ProxyId id);
    bool IsPlaced(ProxyId id) const { return id < placements_.size() && placements_[id].placed; }
    // The columns a placed proxy is filed under (RangeOf its bounds when it was placed).
    const ColumnRange& RangeOfPlaced(ProxyId id) const { return placements_[id].range; }

    bool IsLarge(ProxyId id) const { return placements_[id].large; }

    // Every filing, removal and placing of a proxy counts as a change to its columns (and to the
    // large list, for a large one). Whoever keeps what it found in a placed proxy's columns keeps
    // Changes() and the ColumnsOf that proxy beside it, and may use it again while those columns
    // are UnchangedSince that count. A column that has been emptied since keeps the count of the
    // removal that emptied it, and one made again that of its filing, so neither reads unchanged.
    uint64_t Changes() const { return changes_; }
    // The columns of a placed proxy that is not large.
    void ColumnsOf(ProxyId id, std::vector<uint32_t>& columns) const;
    bool UnchangedSince(const std::vector<uint32_t>& columns, uint64_t changes) const {
        if (largeChangedAt_ > changes) return false;
        for (const uint32_t column : columns) {
            if (columns_[column].changedAt > changes) return false;
        }
        return true;
    }

    // The proxies filed under a column, or null when it holds none.
    const std::vector<ProxyId>* Column(int x, int z) const {
        const uint32_t chunk = chunkTable_.Find(ChunkKey(x >> kChunkShift, z >> kChunkShift));
        if (chunk == IndexTable::kMissing) return nullptr;
        const uint32_t column = chunks_[chunk].columns[CellInChunk(x, z)];
        return column == IndexTable::kMissing ? nullptr : &columns_[column].members;
    }
    // Calls visit(members) for every occupied column of the range.
    template <typename Visit>
    void ForEachColumn(const ColumnRange& range, Visit&& visit) const;
    const std::vector<ProxyId>& Large() const { return large_; }

private:
    static constexpr int kChunkShift = 3;
    static uint64_t ChunkKey(int chunkX, int chunkZ) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(chunkX)) << 32) | static_cast<uint32_t>(chunkZ);
    }
    static constexpr int kChunkSide = 1 << kChunkShift;

    struct ColumnEntry {
        int x = 0;
        int z = 0;
        uint64_t changedAt = 0;
        std::vector<ProxyId> members;
    };
    struct Chunk {
        std::array<uint32_t, kChunkSide * kChunkSide> columns;
        int occupied = 0;
    };
    // Where a proxy is filed: its range, and its index within each column of the range (row by row
    // in x, then z), or within the large list.
    struct Placement {
        bool placed = false;
        bool large = false;
        ColumnRange range;
        // The column of a proxy filed under one only, as most are, found without a lookup.
        uint32_t soleColumn = IndexTable::kMissing;
        std::vector<uint32_t> slots;
    };

    void File(ProxyId id, const ColumnRange& range);
    void MarkChanged(const Placement& placement);
    void Unfile(ProxyId id);
    size_t SlotOf(const Placement& placement, int x, int z) const;
    static size_t CellInChunk(int x, int z) {
        return static_cast<size_t>((x & (kChunkSide - 1)) * kChunkSide + (z & (kChunkSide - 1)));
    }
    uint32_t ColumnFor(int x, int z);
    uint32_t ColumnIndex(int x, int z) const;
    void Release(uint32_t column);

    IndexTable chunkTable_;
    std::vector<Chunk> chunks_;
    std::vector<uint32_t> freeChunks_;
    std::vector<ColumnEntry> columns_;
    std::vector<uint32_t> freeColumns_;
    std::vector<Placement> placements_;
    std::vector<ProxyId> large_;
    uint64_t changes_ = 0;
    uint64_t largeChangedAt_ = 0;
};

template <typename Visit>
void BroadphaseGrid::ForEachColumn(const ColumnRange& range, Visit&& visit) const {
    for (int chunkX = range.minX >> kChunkShift; chunkX <= range.maxX >> kChunkShift; ++chunkX) {
        for (int chunkZ = range.minZ >> kChunkShift; chunkZ <= range.maxZ >> kChunkShift; ++chunkZ) {
            const uint32_t chunk = chunkTable_.Find(ChunkKey(chunkX, chunkZ));
            if (chunk == IndexTable::kMissing) continue;
            const Chunk& cells = chunks_[chunk];
            const int fromX = std::max(range.minX, chunkX << kChunkShift);
            const int toX = std::min(range.maxX, (chunkX << kChunkShift) + kChunkSide - 1);
            const int fromZ = std::max(range.minZ, chunkZ << kChunkShift);
            const int toZ = std::min(range.maxZ, (chunkZ << kChunkShift) + kChunkSide - 1);
            for (int x = fromX; x <= toX; ++x) {
                for (int z = fromZ; z <= toZ; ++z) {
                    const uint32_t column = cells.columns[CellInChunk(x, z)];
                    if (column != IndexTable::kMissing) visit(columns_[column].members);
                }
            }
        }
    }
}
