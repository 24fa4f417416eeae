#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "host/src/PrimitivePool.h"

namespace tessaly::hostimpl::testing {
namespace {

struct TLiveBlock {
    unsigned char* Data;
    std::size_t Bytes;
    unsigned char Fill;
};

// Catches blocks handed out twice, overlapping or misaligned, and a slab's blocks mixed up with
// another size's: blocks of many sizes, filled and checked while others come and go across many
// slabs, every slab emptied at the end and filled again.
TEST(PrimitivePoolTest, BlocksInUseStayApartWhileOthersComeAndGo) {
    std::mt19937 Random(7);
    std::vector<TLiveBlock> Live;
    const auto Check = [&](const TLiveBlock& Block) {
        for (std::size_t I = 0; I < Block.Bytes; ++I)
            if (Block.Data[I] != Block.Fill) return false;
        return true;
    };
    for (int Round = 0; Round < 2; ++Round) {
        for (int Step = 0; Step < 60000; ++Step) {
            if (!Live.empty() && Random() % 3 == 0) {
                const std::size_t At = Random() % Live.size();
                ASSERT_TRUE(Check(Live[At])) << "block of " << Live[At].Bytes << " bytes overwritten";
                FreePrimitiveBlock(Live[At].Data, Live[At].Bytes);
                Live[At] = Live.back();
                Live.pop_back();
                continue;
            }
            const std::size_t Bytes = 1 + Random() % (cLargestPooledBlock + 64);  // some from the heap
            auto* Data = static_cast<unsigned char*>(AllocatePrimitiveBlock(Bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(Data) % alignof(std::max_align_t), 0u);
            const auto Fill = static_cast<unsigned char>(Random());
            std::memset(Data, Fill, Bytes);
            Live.push_back({Data, Bytes, Fill});
        }
        for (const TLiveBlock& Block : Live) {
            ASSERT_TRUE(Check(Block)) << "block of " << Block.Bytes << " bytes overwritten";
            FreePrimitiveBlock(Block.Data, Block.Bytes);
        }
        Live.clear();
    }
}

// Catches a primitive whose pooled copy or original loses a property when the other goes.
TEST(PrimitivePoolTest, PrimitivesAndTheirClonesLiveApart) {
    auto Pad = std::dynamic_pointer_cast<TPad>(MakePrimitive(host::ePadObject));
    ASSERT_TRUE(Pad);
    Pad->SetState_Name("A1");
    Pad->SetState_XLocation(1234);
    auto Copy = std::dynamic_pointer_cast<TPad>(Pad->Clone());
    ASSERT_TRUE(Copy);
    Pad.reset();
    auto Other = MakePrimitive(host::ePadObject);  // may take the original's block
    EXPECT_EQ(Copy->GetState_Name(), "A1");
    EXPECT_EQ(Copy->GetState_XLocation(), 1234);
}

// Catches a primitive added twice kept twice, in a small footprint and in one of thousands of
// primitives (their set of addresses grown many times), or one added after others were taken out
// of the list another way refused as a duplicate.
TEST(LibComponentTest, AComponentKeepsEachPrimitiveOnce) {
    for (const size_t Count : {10u, 5000u}) {
        SCOPED_TRACE(Count);
        TLibComponent Component;
        std::vector<HostRef<host::IPCB_Primitive>> Added;
        for (size_t I = 0; I < Count; ++I) {
            Added.push_back(Ref(MakePrimitive(I % 2 ? host::ePadObject : host::eTrackObject)));
            Component.AddPCBObject(Added.back());
        }
        for (const auto& Primitive : Added) Component.AddPCBObject(Primitive);
        EXPECT_EQ(Component.Primitives().size(), Count);
        Component.Primitives().pop_back();
        Component.AddPCBObject(Added.back());
        EXPECT_EQ(Component.Primitives().size(), Count);
        EXPECT_EQ(Component.Primitives().back().get(), OurObject<TPrimitive>(Added.back()).get());
    }
}

// Catches a primitive that went into a list without AddPCBObject (read from a file, or in a copy of
// a component) taken for a new one and kept twice when added again.
TEST(LibComponentTest, PrimitivesListedAnotherWayAreNotAddedAgain) {
    const auto Library = PcbLibFromText(
        "TESSALY-PCBLIB 3\nBOARD unit=0 mechanical=\"\" displayed=\"\"\n"
        "FOOTPRINT pattern=\"A\" description=\"\" height=0\nTRACK layer=33\nPAD layer=1 name=\"1\"\nEND\n",
        "read.PcbLib");
    TLibComponent& Read = *Library->Components().front();
    const auto Copy = Read.Clone();
    for (TLibComponent* Component : {&Read, Copy.get()}) {
        const std::vector<std::shared_ptr<TPrimitive>> Listed(Component->Primitives().begin(),
                                                              Component->Primitives().end());
        for (const auto& Primitive : Listed) Component->AddPCBObject(Ref(Primitive));
        EXPECT_EQ(Component->Primitives().size(), 2u);
    }
}

}  // namespace
}  // namespace tessaly::hostimpl::testing
