#pragma once

#include <cstddef>
#include <vector>

#include "platform/object/ObjectArena.h"

// Lets a container keep its storage in a scene's arena, as the objects and components there do.
template <typename T>
class ArenaAllocator {
public:
    // The standard library's allocator interface names these.
    // NOLINTBEGIN(readability-identifier-naming)
    using value_type = T;
    static_assert(alignof(T) <= ObjectArena::kAlignment);

    explicit ArenaAllocator(ObjectArena& arena) : arena_(&arena) {}
    template <typename U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.arena_) {}

    T* allocate(size_t count) { return static_cast<T*>(arena_->Allocate(count * sizeof(T))); }
    void deallocate(T* storage, size_t count) { ObjectArena::Free(storage, count * sizeof(T)); }
    // NOLINTEND(readability-identifier-naming)

    template <typename U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena_ == other.arena_;
    }

private:
    template <typename U>
    friend class ArenaAllocator;

    ObjectArena* arena_;
};

template <typename T>
using ArenaVector = std::vector<T, ArenaAllocator<T>>;
