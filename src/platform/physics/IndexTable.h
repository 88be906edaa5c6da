#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An open-addressing hash map from a 64-bit key to a small index, for the physics' hot lookups
// (grid chunks by position, colliders by object), where a lookup must cost a handful of instructions.
class IndexTable {
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    uint32_t Find(uint64_t key) const {
        if (count_ == 0) return kMissing;
        for (size_t slot = Home(key);; slot = (slot + 1) & mask_) {
            const Entry& entry = entries_[slot];
            if (entry.value == kMissing) return kMissing;
            if (entry.key == key) return entry.value;
        }
    }

    // The key must not be present yet.
    void Insert(uint64_t key, uint32_t value);
    void Erase(uint64_t key);
    size_t size() const { return count_; }

private:
    struct Entry {
        uint64_t key = 0;
        uint32_t value = kMissing;
    };

    size_t Home(uint64_t key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }
    void Grow();

    std::vector<Entry> entries_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t count_ = 0;
};
