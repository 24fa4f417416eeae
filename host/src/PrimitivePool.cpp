#include "host/src/PrimitivePool.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#include <type_traits>

namespace tessaly::hostimpl {
namespace {

// A power of two, and slabs are aligned to it: a block finds its slab by its address.
constexpr std::size_t cSlabBytes = 256 * 1024;
constexpr std::size_t cGrain = 16;  // block sizes are multiples of it, and so are their places
constexpr std::size_t cClasses = cLargestPooledBlock / cGrain;
constexpr std::size_t cRegionBytes = 2 * 1024 * 1024;  // a huge page; a power of two of slabs

// The head of a slab; its blocks follow.
struct TSlab {
    TSlab* Prev = nullptr;  // among the slabs of its size with room
    TSlab* Next = nullptr;
    void* Freed = nullptr;  // freed blocks, each holding the next
    std::size_t BlockBytes = 0;
    std::size_t Used = 0;  // bytes from the slab's start handed out so far, freed or not
    std::size_t Live = 0;  // blocks in use
    bool HasRoom = false;  // in its size's list
};

constexpr std::size_t cFirstBlock = (sizeof(TSlab) + cGrain - 1) / cGrain * cGrain;

// The host makes and frees its objects on one thread; a lock held for a few instructions on each of
// a library's million blocks costs less as a flag than as a mutex, and waits by yielding.
class TSpinLock {
public:
    void lock() {
        while (FTaken.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() { FTaken.clear(std::memory_order_release); }

private:
    std::atomic_flag FTaken = ATOMIC_FLAG_INIT;
};

class TPool {
public:
    void* Allocate(std::size_t Class) {
        std::lock_guard Lock(FLock);
        TSlab*& First = FWithRoom[Class];
        if (!First) Link(First, NewSlab((Class + 1) * cGrain));
        TSlab* Slab = First;
        void* Block = Slab->Freed;
        if (Block) {
            Slab->Freed = *static_cast<void**>(Block);
        } else {
            Block = reinterpret_cast<char*>(Slab) + Slab->Used;
            Slab->Used += Slab->BlockBytes;
        }
        ++Slab->Live;
        if (!Slab->Freed && Slab->Used + Slab->BlockBytes > cSlabBytes) Unlink(First, Slab);
        return Block;
    }

    void Free(void* Block, std::size_t Class) {
        auto* Slab = reinterpret_cast<TSlab*>(reinterpret_cast<std::uintptr_t>(Block) & ~(cSlabBytes - 1));
        std::lock_guard Lock(FLock);
        *static_cast<void**>(Block) = Slab->Freed;
        Slab->Freed = Block;
        --Slab->Live;
        TSlab*& First = FWithRoom[Class];
        if (!Slab->HasRoom) Link(First, Slab);
        // An empty slab is kept for the next blocks of any size, unless it is the only one with
        // room: one made and freed again and again would cost a slab each time. Kept slabs are
        // bounded; those beyond go back to the system.
        if (Slab->Live == 0 && (Slab->Prev || Slab->Next)) {
            Unlink(First, Slab);
            Slab->~TSlab();
            if (FEmptyCount < cKeptEmptySlabs) {
                auto* Empty = reinterpret_cast<TEmptySlab*>(Slab);
                Empty->Next = FEmpty;
                FEmpty = Empty;
                ++FEmptyCount;
            } else {
                ::munmap(Slab, cSlabBytes);
            }
        }
    }

private:
    // Slabs are cut from regions mapped from the system apart from the general heap, which they
    // would cut into pieces (an aligned block of the heap leaves its unaligned ends behind), and an
    // emptied slab goes straight back. A region is asked for huge pages: a library's million
    // primitives then cost a page fault and an address translation per 2 MB rather than per 4 kB.
    TSlab* NewSlab(std::size_t BlockBytes) {
        // A slab emptied before, already in memory: no page to map and clear again.
        if (TEmptySlab* Empty = FEmpty) {
            FEmpty = Empty->Next;
            --FEmptyCount;
            return StartSlab(Empty, BlockBytes);
        }
        if (FRegionNext == FRegionEnd) {
            // Twice the size, then the ends around an aligned region cut off.
            void* Mapped =
                ::mmap(nullptr, 2 * cRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (Mapped == MAP_FAILED) throw std::bad_alloc();
            const auto Start = reinterpret_cast<std::uintptr_t>(Mapped);
            const std::uintptr_t Aligned = (Start + cRegionBytes - 1) & ~(cRegionBytes - 1);
            if (Aligned > Start) ::munmap(Mapped, Aligned - Start);
            if (const std::uintptr_t End = Start + 2 * cRegionBytes; End > Aligned + cRegionBytes)
                ::munmap(reinterpret_cast<void*>(Aligned + cRegionBytes), End - Aligned - cRegionBytes);
            ::madvise(reinterpret_cast<void*>(Aligned), cRegionBytes, MADV_HUGEPAGE);
            FRegionNext = Aligned;
            FRegionEnd = Aligned + cRegionBytes;
        }
        const std::uintptr_t Aligned = FRegionNext;
        FRegionNext += cSlabBytes;
        return StartSlab(reinterpret_cast<void*>(Aligned), BlockBytes);
    }
    static TSlab* StartSlab(void* Memory, std::size_t BlockBytes) {
        auto* Slab = new (Memory) TSlab;
        Slab->BlockBytes = BlockBytes;
        Slab->Used = cFirstBlock;
        return Slab;
    }
    static void Link(TSlab*& First, TSlab* Slab) {
        Slab->Prev = nullptr;
        Slab->Next = First;
        if (First) First->Prev = Slab;
        First = Slab;
        Slab->HasRoom = true;
    }
    static void Unlink(TSlab*& First, TSlab* Slab) {
        if (Slab->Prev)
            Slab->Prev->Next = Slab->Next;
        else
            First = Slab->Next;
        if (Slab->Next) Slab->Next->Prev = Slab->Prev;
        Slab->Prev = Slab->Next = nullptr;
        Slab->HasRoom = false;
    }

    // An emptied slab kept for reuse, holding the next one.
    struct TEmptySlab {
        TEmptySlab* Next;
    };
    // Kept emptied slabs: the memory of one library's primitives serves the next library's.
    static constexpr std::size_t cKeptEmptySlabs = 256;

    TSpinLock FLock;
    std::array<TSlab*, cClasses> FWithRoom{};  // by size class
    TEmptySlab* FEmpty = nullptr;
    std::size_t FEmptyCount = 0;
    std::uintptr_t FRegionNext = 0, FRegionEnd = 0;
};

// Made before anything runs, without a check on each use, and never destroyed: primitives held by
// objects that outlive it at exit still free their blocks.
constinit TPool gPool;
static_assert(std::is_trivially_destructible_v<TPool>);

TPool& Pool() { return gPool; }

}  // namespace

void* AllocatePrimitiveBlock(std::size_t Bytes) {
    if (Bytes == 0 || Bytes > cLargestPooledBlock) return ::operator new(Bytes);
    return Pool().Allocate((Bytes - 1) / cGrain);
}

void FreePrimitiveBlock(void* Block, std::size_t Bytes) noexcept {
    if (!Block) return;
    if (Bytes == 0 || Bytes > cLargestPooledBlock) {
        ::operator delete(Block);
        return;
    }
    Pool().Free(Block, (Bytes - 1) / cGrain);
}

}  // namespace tessaly::hostimpl
