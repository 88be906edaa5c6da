#pragma once

#include <array>
#include <cstddef>
#include <vector>

// The memory a scene's objects and components live in: large blocks the scene owns, cut into
// slots of the sizes asked for, where a freed slot waits for the next thing of its size. A strip
// of tens of thousands of objects made at once would otherwise ask the system allocator for each
// one; here a slot is a pointer bump or a pop.
class ObjectArena {
public:
    // Every slot is aligned to this, and sized in steps of it: the strip's parts need no more,
    // and each of its hundred thousand meshes would waste half a step otherwise.
    static constexpr size_t kAlignment = 8;
    // Larger things go to the system allocator: they are few.
    static constexpr size_t kLargestSlot = 1024;

    ObjectArena() = default;
    ~ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    void* Allocate(size_t bytes) {
        if (bytes == 0 || bytes > kLargestSlot) return AllocateElsewhere(bytes);
        FreeSlot*& waiting = freeSlots_[SizeClass(bytes)];
        if (waiting == nullptr) return Carve(RoundUp(bytes));
        return Reuse(waiting, RoundUp(bytes));
    }
    // Gives back a slot of this many bytes, from whichever arena made it: a deleting destructor
    // knows the size of what it deletes but not where it came from.
    static void Free(void* slot, size_t bytes);

    // Bytes taken from the system, whether in use, waiting to be reused or not yet cut.
    size_t ReservedBytes() const { return regions_.size() * kRegionBytes; }

private:
    // Blocks are aligned to their size, so a slot's block, and the arena at its head, is found
    // from the slot's address alone. They are cut from larger regions asked for with no
    // alignment (an aligned request leaves gaps in the system heap whose edges it writes to: a
    // gap a block cost megabytes of touched pages), each region just small enough to stay in the
    // system heap, where the memory of a scene that ends waits for the next instead of being
    // unmapped and faulted in again.
    static constexpr size_t kBlockBytes = size_t{32} * 1024;
    static constexpr size_t kRegionBytes = 4 * kBlockBytes - 4096;
    static constexpr size_t kSizeClasses = kLargestSlot / kAlignment;

    struct BlockHead {
        ObjectArena* arena;
    };
    struct FreeSlot {
        FreeSlot* next;
    };

    static constexpr size_t RoundUp(size_t bytes) {
        return (bytes + kAlignment - 1) / kAlignment * kAlignment;
    }
    static size_t SizeClass(size_t bytes) { return RoundUp(bytes) / kAlignment - 1; }
    static void* AllocateElsewhere(size_t bytes);
    static void* Reuse(FreeSlot*& waiting, size_t slotBytes);
    void* Carve(size_t slotBytes) {
        if (static_cast<size_t>(blockEnd_ - cursor_) < slotBytes) StartBlock();
        void* slot = cursor_;
        cursor_ += slotBytes;
        return slot;
    }
    void StartBlock();
    void Release(void* slot, size_t bytes);

    std::vector<void*> regions_;
    std::byte* nextBlock_ = nullptr;
    std::byte* regionEnd_ = nullptr;
    std::byte* cursor_ = nullptr;
    std::byte* blockEnd_ = nullptr;
    std::array<FreeSlot*, kSizeClasses> freeSlots_{};
};
