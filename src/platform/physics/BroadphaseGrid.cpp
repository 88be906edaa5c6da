/*
 * Files proxies by their bounds into unit-wide columns on the x-z plane, ignoring height. Place
 * records a proxy or moves it, through Unfile and File when its columns change; a range of too
 * many columns goes to the large_ list instead. Columns are found through chunks in chunkTable_,
 * and emptied columns and chunks are recycled. Each change takes a new number from changes_ and
 * stamps what it touched, so a reader can tell what changed since an earlier number.
 */
#include "platform/physics/BroadphaseGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Narrowphase.h"

namespace {
// Far beyond the parking place of the pool and any strip a run can reach.
constexpr double kColumnLimit = 1 << 30;
// Half the touch tolerance: two shapes overlapping by more than the tolerance still share a column.
constexpr double kFilingShrink = Narrowphase::kTouchTolerance * 0.5;
}  // namespace

// Column k covers [k - 0.5, k + 0.5). The limits are applied before the cast because converting a
// double outside the range of int is undefined. For -0.7 the shifted value is -0.2, which
// truncates to 0 and is then lowered to -1.
int BroadphaseGrid::ColumnOf(double coordinate) {
    double shifted = coordinate + 0.5;
    if (!(shifted >= -kColumnLimit)) shifted = -kColumnLimit;  // also a coordinate that is not a number
    if (shifted > kColumnLimit) shifted = kColumnLimit;
    // Rounds down without a call to floor, which the baseline instruction set lacks.
    const int truncated = static_cast<int>(shifted);
    return truncated - (shifted < truncated ? 1 : 0);
}

// Shrinking the box keeps one that merely touches a column's border out of that column. A box
// thinner than the shrink can end up with its ends swapped, as with both at 0.5, which give
// columns 1 and 0; its centre then decides.
BroadphaseGrid::ColumnRange BroadphaseGrid::RangeOf(const Bounds& bounds) {
    ColumnRange range{
        ColumnOf(double(bounds.min.x) + kFilingShrink), ColumnOf(double(bounds.min.z) + kFilingShrink),
        ColumnOf(double(bounds.max.x) - kFilingShrink), ColumnOf(double(bounds.max.z) - kFilingShrink)};
    const Vec3 center = bounds.Center();
    if (range.maxX < range.minX) range.minX = range.maxX = ColumnOf(center.x);
    if (range.maxZ < range.minZ) range.minZ = range.maxZ = ColumnOf(center.z);
    return range;
}

void BroadphaseGrid::Place(ProxyId id, const Bounds& bounds) {
    if (id >= placements_.size()) placements_.resize(id + 1);
    const ColumnRange range = RangeOf(bounds);
    const Placement& placement = placements_[id];
    // Movement within the same columns needs no refiling, but the contents still changed, so the
    // stamps must be renewed.
    if (placement.placed && placement.range == range) {
        MarkChanged(placement);
        return;
    }
    Unfile(id);
    File(id, range);
}

void BroadphaseGrid::MarkChanged(const Placement& placement) {
    const uint64_t stamp = ++changes_;
    if (placement.large) {
        largeChangedAt_ = stamp;
        return;
    }
    // A proxy in a single column remembers its index, which saves the chunk lookup.
    if (placement.soleColumn != IndexTable::kMissing) {
        columns_[placement.soleColumn].changedAt = stamp;
        return;
    }
    const ColumnRange& range = placement.range;
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) columns_[ColumnIndex(x, z)].changedAt = stamp;
    }
}

// The proxy must have an entry in placements_. For a large one, the result can contain kMissing,
// because it is not filed in the columns its range covers.
void BroadphaseGrid::ColumnsOf(ProxyId id, std::vector<uint32_t>& columns) const {
    columns.clear();
    const ColumnRange& range = placements_[id].range;
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) columns.push_back(ColumnIndex(x, z));
    }
}

void BroadphaseGrid::Remove(ProxyId id) {
    if (IsPlaced(id)) Unfile(id);
}

// Position in slots of the entry for one column, matching the order of File's loops, x outside and
// z inside. In a range of x 2 to 3 and z 5 to 7, column (3, 6) is entry 1 * 3 + 1 = 4.
size_t BroadphaseGrid::SlotOf(const Placement& placement, int x, int z) const {
    const ColumnRange& range = placement.range;
    return static_cast<size_t>(x - range.minX) * static_cast<size_t>(range.maxZ - range.minZ + 1) +
           static_cast<size_t>(z - range.minZ);
}

void BroadphaseGrid::File(ProxyId id, const ColumnRange& range) {
    Placement& placement = placements_[id];
    placement.placed = true;
    placement.range = range;
    placement.slots.clear();
    placement.soleColumn = IndexTable::kMissing;
    placement.large = range.Count() > kMaxColumns;
    const uint64_t stamp = ++changes_;
    if (placement.large) {
        placement.slots.push_back(static_cast<uint32_t>(large_.size()));
        large_.push_back(id);
        largeChangedAt_ = stamp;
        return;
    }
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            // ColumnFor may grow columns_, so the reference to the column is taken only
            // afterwards.
            const uint32_t index = ColumnFor(x, z);
            if (range.Count() == 1) placement.soleColumn = index;
            ColumnEntry& column = columns_[index];
            column.changedAt = stamp;
            placement.slots.push_back(static_cast<uint32_t>(column.members.size()));
            column.members.push_back(id);
        }
    }
}

void BroadphaseGrid::Unfile(ProxyId id) {
    Placement& placement = placements_[id];
    if (!placement.placed) return;
    // Only the flag is cleared: the range and slots are still needed below to find the entries.
    placement.placed = false;
    const uint64_t stamp = ++changes_;
    if (placement.large) {
        largeChangedAt_ = stamp;
        const uint32_t slot = placement.slots[0];
        // The last entry fills the gap and its slot is corrected. If the proxy is itself the last,
        // it is written over itself and then popped.
        const ProxyId moved = large_.back();
        large_[slot] = moved;
        placements_[moved].slots[0] = slot;
        large_.pop_back();
        return;
    }
    const ColumnRange& range = placement.range;
    for (int x = range.minX; x <= range.maxX; ++x) {
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            const uint32_t column = ColumnIndex(x, z);
            columns_[column].changedAt = stamp;
            std::vector<ProxyId>& members = columns_[column].members;
            // Swap the last member into the freed place, and tell that member where it now is.
            const uint32_t slot = placement.slots[SlotOf(placement, x, z)];
            const ProxyId moved = members.back();
            members[slot] = moved;
            Placement& movedPlacement = placements_[moved];
            movedPlacement.slots[SlotOf(movedPlacement, x, z)] = slot;
            members.pop_back();
            if (members.empty()) Release(column);
        }
    }
}

uint32_t BroadphaseGrid::ColumnIndex(int x, int z) const {
    // The right shift rounds down for negative numbers too, so column -1 belongs to chunk -1 and
    // not to chunk 0.
    const uint32_t chunk = chunkTable_.Find(ChunkKey(x >> kChunkShift, z >> kChunkShift));
    return chunk == IndexTable::kMissing ? IndexTable::kMissing : chunks_[chunk].columns[CellInChunk(x, z)];
}

// Finds a column or creates it, preferring freed chunks and columns to new ones.
uint32_t BroadphaseGrid::ColumnFor(int x, int z) {
    const uint64_t chunkKey = ChunkKey(x >> kChunkShift, z >> kChunkShift);
    uint32_t chunk = chunkTable_.Find(chunkKey);
    if (chunk == IndexTable::kMissing) {
        if (freeChunks_.empty()) {
            chunk = static_cast<uint32_t>(chunks_.size());
            chunks_.emplace_back();
        } else {
            chunk = freeChunks_.back();
            freeChunks_.pop_back();
        }
        chunks_[chunk].columns.fill(IndexTable::kMissing);
        chunks_[chunk].occupied = 0;
        chunkTable_.Insert(chunkKey, chunk);
    }
    // This reference stays valid below, where columns_ may grow but chunks_ does not.
    uint32_t& cell = chunks_[chunk].columns[CellInChunk(x, z)];
    if (cell != IndexTable::kMissing) return cell;
    if (freeColumns_.empty()) {
        cell = static_cast<uint32_t>(columns_.size());
        columns_.emplace_back();
    } else {
        cell = freeColumns_.back();
        freeColumns_.pop_back();
    }
    // Release has only the column's index and needs these coordinates to find its way back to the
    // chunk.
    columns_[cell].x = x;
    columns_[cell].z = z;
    ++chunks_[chunk].occupied;
    return cell;
}

// Expects a column without members. Its cell is emptied before the index goes on the free list, so
// a lookup cannot reach a column that has been reused elsewhere. The members vector stays in
// columns_ and keeps its capacity for the next use.
void BroadphaseGrid::Release(uint32_t column) {
    const int x = columns_[column].x;
    const int z = columns_[column].z;
    const uint64_t chunkKey = ChunkKey(x >> kChunkShift, z >> kChunkShift);
    const uint32_t chunk = chunkTable_.Find(chunkKey);
    chunks_[chunk].columns[CellInChunk(x, z)] = IndexTable::kMissing;
    if (--chunks_[chunk].occupied == 0) {
        chunkTable_.Erase(chunkKey);
        freeChunks_.push_back(chunk);
    }
    freeColumns_.push_back(column);
}
