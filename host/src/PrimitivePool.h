// Memory for the host's primitives and the lists of a component's primitives. A library holds
// many thousand of them, made footprint by footprint and freed together when it closes. Freed one
// by one into the general heap they leave it cut into small pieces for everything made after (a
// batch's report took half as long again to build and transform), and each free costs the heap's
// bookkeeping. Here blocks of one size come from slabs of their own, mapped apart from the heap; a
// freed block goes back to its slab's list, and a slab whose blocks are all free goes back to the
// system.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace tessaly::hostimpl {

// Largest block the slabs serve; larger ones come from the general heap.
inline constexpr std::size_t cLargestPooledBlock = 4096;

// A block of Bytes (any size), aligned for any primitive; raises std::bad_alloc.
void* AllocatePrimitiveBlock(std::size_t Bytes);
// Gives back a block of AllocatePrimitiveBlock with the same Bytes.
void FreePrimitiveBlock(void* Block, std::size_t Bytes) noexcept;

// For std::allocate_shared: the object and its reference counts in one pooled block.
template <class T>
struct TPrimitiveAllocator {
    using value_type = T;
    TPrimitiveAllocator() = default;
    template <class U>
    TPrimitiveAllocator(const TPrimitiveAllocator<U>&) noexcept {}
    T* allocate(std::size_t Count) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "pooled blocks have the usual alignment");
        return static_cast<T*>(AllocatePrimitiveBlock(Count * sizeof(T)));
    }
    void deallocate(T* Block, std::size_t Count) noexcept { FreePrimitiveBlock(Block, Count * sizeof(T)); }
    template <class U>
    bool operator==(const TPrimitiveAllocator<U>&) const noexcept {
        return true;
    }
};

// A new T in a pooled block.
template <class T, class... TArgs>
std::shared_ptr<T> MakePooled(TArgs&&... Args) {
    return std::allocate_shared<T>(TPrimitiveAllocator<T>(), std::forward<TArgs>(Args)...);
}

}  // namespace tessaly::hostimpl
