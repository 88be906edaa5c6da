/*
 * Stores entries by linear probing and keeps the probe runs free of gaps, since a lookup ends at
 * the first empty slot.
 */
#include "platform/physics/IndexTable.h"

void IndexTable::Insert(uint64_t key, uint32_t value) {
    // At most half the slots are ever filled, so a probe always meets an empty one and ends. With
    // 64 slots the 33rd entry makes the table grow.
    if ((count_ + 1) * 2 > entries_.size()) Grow();
    size_t slot = Home(key);
    while (entries_[slot].value != kMissing) slot = (slot + 1) & mask_;
    entries_[slot] = {key, value};
    ++count_;
}

void IndexTable::Erase(uint64_t key) {
    if (count_ == 0) return;
    size_t slot = Home(key);
    // An empty slot holds key 0, so a matching key counts only together with a stored value.
    while (entries_[slot].key != key || entries_[slot].value == kMissing) {
        if (entries_[slot].value == kMissing) return;
        slot = (slot + 1) & mask_;
    }
    // Shift later entries of the probe run back so that no lookup stops early at the hole.
    size_t hole = slot;
    for (size_t next = (hole + 1) & mask_; entries_[next].value != kMissing; next = (next + 1) & mask_) {
        const size_t home = Home(entries_[next].key);
        // An entry stays when its home lies past the hole. With the hole at 5 and the entry at 7,
        // home 6 stays (1 < 2) and home 5 moves back (2 < 2 fails).
        const bool homeAfterHole = ((next - home) & mask_) < ((next - hole) & mask_);
        if (homeAfterHole) continue;
        entries_[hole] = entries_[next];
        hole = next;
    }
    entries_[hole] = Entry{};
    --count_;
}

void IndexTable::Grow() {
    std::vector<Entry> old;
    old.swap(entries_);
    const size_t capacity = old.empty() ? 64 : old.size() * 2;
    entries_.assign(capacity, Entry{});
    mask_ = capacity - 1;
    shift_ = 64;
    // 64 slots give shift 58, so Home takes the top 6 bits of the product, 0 to 63.
    for (size_t bits = capacity; bits > 1; bits >>= 1) --shift_;
    count_ = 0;
    for (const Entry& entry : old) {
        if (entry.value != kMissing) Insert(entry.key, entry.value);
    }
}
