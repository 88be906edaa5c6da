#include "platform/object/ObjectArena.h"

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FOGSTEP_ARENA_POISON(address, bytes) ASAN_POISON_MEMORY_REGION(address, bytes)
#define FOGSTEP_ARENA_UNPOISON(address, bytes) ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#else
#define FOGSTEP_ARENA_POISON(address, bytes) ((void)(address), (void)(bytes))
#define FOGSTEP_ARENA_UNPOISON(address, bytes) ((void)(address), (void)(bytes))
#endif

ObjectArena::~ObjectArena() {
    for (void* region : regions_) ::operator delete(region);
}

void* ObjectArena::AllocateElsewhere(size_t bytes) {
    return ::operator new(bytes == 0 ? 1 : bytes);
}

void* ObjectArena::Reuse(FreeSlot*& waiting, size_t slotBytes) {
    FreeSlot* slot = waiting;
    FOGSTEP_ARENA_UNPOISON(slot, slotBytes);
    waiting = slot->next;
    return slot;
}

void ObjectArena::StartBlock() {
    // The rest of the block before is left unused: at most one slot of the largest size.
    if (static_cast<size_t>(regionEnd_ - nextBlock_) < kBlockBytes) {
        // The unaligned start and end of a region are never written, so they take no memory.
        auto* region = static_cast<std::byte*>(::operator new(kRegionBytes));
        regions_.push_back(region);
        const auto start = reinterpret_cast<std::uintptr_t>(region);
        const std::uintptr_t aligned = (start + kBlockBytes - 1) & ~(std::uintptr_t{kBlockBytes} - 1);
        nextBlock_ = region + (aligned - start);
        regionEnd_ = region + kRegionBytes;
    }
    std::byte* block = nextBlock_;
    nextBlock_ += kBlockBytes;
    new (block) BlockHead{this};
    cursor_ = block + RoundUp(sizeof(BlockHead));
    blockEnd_ = block + kBlockBytes;
}

void ObjectArena::Free(void* slot, size_t bytes) {
    if (!slot) return;
    if (bytes == 0 || bytes > kLargestSlot) {
        ::operator delete(slot);
        return;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(slot);
    const auto* head = reinterpret_cast<const BlockHead*>(address & ~(std::uintptr_t{kBlockBytes} - 1));
    head->arena->Release(slot, bytes);
}

void ObjectArena::Release(void* slot, size_t bytes) {
    FreeSlot*& waiting = freeSlots_[SizeClass(bytes)];
    waiting = new (slot) FreeSlot{waiting};
    // The sanitizer build still catches a use after destruction, as it would with the heap.
    FOGSTEP_ARENA_POISON(slot, RoundUp(bytes));
}
