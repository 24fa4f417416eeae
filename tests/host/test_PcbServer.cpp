#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"
#include "host/src/PcbLibFormat.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {
namespace {

using namespace host;

class PcbServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        Server = Client->GetServerModuleByName("PCB").As<IPCB_ServerInterface>();
        ASSERT_TRUE(Server);
    }

    HostRef<IPCB_Track> AddTrack(const HostRef<IPCB_LibComponent>& C, TCoord X1, TCoord Y1, TCoord X2,
                                 TCoord Y2) {
        auto track = Server->PCBObjectFactory(eTrackObject, eNoDimension, eCreate_Default).As<IPCB_Track>();
        track->SetState_X1(X1);
        track->SetState_Y1(Y1);
        track->SetState_X2(X2);
        track->SetState_Y2(Y2);
        track->SetState_V7Layer(TV7_Layer(33));
        C->AddPCBObject(track);
        return track;
    }

    HostRef<IPCB_LibComponent> NewComponent(const HostRef<IPCB_Library>& Library, const std::string& Name) {
        auto c = Server->CreatePCBLibComp();
        c->SetState_Pattern(Name);
        c->SetState_Board(Library->Board());
        EXPECT_TRUE(Library->RegisterComponent(c));
        return c;
    }

    TScratchFolder Folder;
    std::shared_ptr<THostClient> Client =
        std::make_shared<THostClient>(THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    HostRef<IPCB_ServerInterface> Server;
};

// Catches a PCB server answered before the front end started it, or a different one on each call.
TEST(PcbServerStartTest, ThePcbServerAnswersOnlyAfterStartServerAndIsAlwaysTheSameObject) {
    TScratchFolder folder;
    THostClient client(THostSettings{folder.Path(), folder.Path(), folder.Path()});
    EXPECT_FALSE(client.GetServerModuleByName("PCB"));
    client.StartServer("PCB");
    auto first = client.GetServerModuleByName("PCB");
    client.StartServer("PCB");
    EXPECT_TRUE(first.As<IPCB_ServerInterface>());
    EXPECT_TRUE(first.SameObject(client.GetServerModuleByName("pcb")));
    EXPECT_FALSE(client.GetServerModuleByName("SCH"));
}

// Catches a new library document without its default component, or bound to an unnormalised path.
TEST_F(PcbServerTest, ANewDocumentHoldsTheEmptyDefaultComponentAndAnswersByNormalisedPath) {
    std::filesystem::create_directories(Folder.File("sub"));  // a ".." leaves a folder that exists
    const std::string path = Folder.File("sub/../new.PcbLib");
    auto document = Client->OpenDocument("PCBLIB", path);
    ASSERT_TRUE(document);
    EXPECT_TRUE(document.SameObject(Client->OpenDocument("pcblib", Folder.File("new.PcbLib"))));
    EXPECT_TRUE(document.SameObject(Client->GetDocumentByPath(Folder.Path() + "//./new.PcbLib")));
    auto library = Server->GetPCBLibraryByPath(Folder.File("new.PcbLib"));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Board()->GetState_FileName(), NormalisePath(Folder.File("new.PcbLib")));
    auto defaultComponent = library->GetComponentByName("PCBComponent_1");
    ASSERT_TRUE(defaultComponent);
    EXPECT_FALSE(defaultComponent->GroupIterator_Create()->FirstPCBObject());
    EXPECT_FALSE(std::filesystem::exists(Folder.File("new.PcbLib")));  // nothing on disk before a save

    // Opening does not focus; showing does; closing the focused one leaves none.
    EXPECT_FALSE(Server->GetCurrentPCBLibrary());
    Client->ShowDocument(document);
    EXPECT_TRUE(Server->GetCurrentPCBLibrary().SameObject(library));
    EXPECT_TRUE(document->DoFileSave("PCBLIB"));
    Client->CloseDocument(document);
    EXPECT_FALSE(Server->GetCurrentPCBLibrary());
    EXPECT_FALSE(Client->GetDocumentByPath(Folder.File("new.PcbLib")));

    auto reopened = Server->GetPCBLibraryByPath(Folder.File("new.PcbLib"));
    EXPECT_FALSE(reopened);
    ASSERT_TRUE(Client->OpenDocument("PCBLIB", Folder.File("new.PcbLib")));
    reopened = Server->GetPCBLibraryByPath(Folder.File("new.PcbLib"));
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->GetComponentByName("PCBComponent_1"));
}

// Catches names matched with letter case, which would store a footprint twice.
TEST_F(PcbServerTest, GetComponentByNameIgnoresAsciiLetterCase) {
    auto library = Server->CreatePCBLibrary();
    auto c = NewComponent(library, "SOIC127P600X175-8N");
    EXPECT_TRUE(library->GetComponentByName("soic127p600x175-8n").SameObject(c));
    EXPECT_FALSE(library->GetComponentByName("SOIC127P600X175-8"));
    EXPECT_FALSE(library->RegisterComponent(c));  // already in it
}

// Catches a name look-up that stops following a component renamed, removed or added back, or that
// answers another than the first of two components of one name.
TEST_F(PcbServerTest, GetComponentByNameFollowsRenamesRemovalsAndTheComponentsOrder) {
    auto library = Server->CreatePCBLibrary();
    auto first = NewComponent(library, "Dup");
    auto second = NewComponent(library, "DUP");
    EXPECT_TRUE(library->GetComponentByName("dup").SameObject(first));

    first->SetState_Pattern("Other");
    EXPECT_TRUE(library->GetComponentByName("DUP").SameObject(second));
    EXPECT_TRUE(library->GetComponentByName("other").SameObject(first));
    first->SetState_Pattern("dUp");  // back before the second, as in the library's order
    EXPECT_TRUE(library->GetComponentByName("DUP").SameObject(first));
    EXPECT_FALSE(library->GetComponentByName("Other"));

    library->RemoveComponent(first);
    EXPECT_TRUE(library->GetComponentByName("dup").SameObject(second));
    first->SetState_Pattern("Removed");  // no longer the library's: not found under any name
    EXPECT_FALSE(library->GetComponentByName("Removed"));
    EXPECT_TRUE(library->RegisterComponent(first));  // removed, not deregistered: it may come back
    EXPECT_TRUE(library->GetComponentByName("removed").SameObject(first));
    EXPECT_FALSE(library->RegisterComponent(first));

    // A component of another library is neither taken nor renamed in this one's index.
    auto elsewhere = Server->CreatePCBLibrary();
    auto foreign = NewComponent(elsewhere, "Foreign");
    EXPECT_FALSE(library->RegisterComponent(foreign));
    foreign->SetState_Pattern("Dup");
    EXPECT_TRUE(library->GetComponentByName("dup").SameObject(second));
    EXPECT_TRUE(elsewhere->GetComponentByName("DUP").SameObject(foreign));
}

// Catches a name look-up that loses or misplaces names as a library of many footprints grows,
// loses some and renames others (names that share the index's slots, removals among them): it
// must answer as a scan of the components in their order does.
TEST_F(PcbServerTest, GetComponentByNameAnswersAsAScanThroughManyChanges) {
    auto library = Server->CreatePCBLibrary();
    const auto ours = OurObject<TLibrary>(library);
    // The same few hundred names in several spellings, so that names repeat and share slots.
    uint64_t state = 12345;
    const auto next = [&](uint64_t Below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % Below;
    };
    const auto name = [&] {
        static const char* const spellings[] = {"Fp", "FP", "fp"};
        return spellings[next(3)] + std::to_string(next(300));
    };
    const auto scan = [&](const std::string& Name) -> TLibComponent* {
        for (const auto& component : ours->Components())
            if (SameTextAscii(component->GetState_Pattern(), Name)) return component.get();
        return nullptr;
    };
    for (int step = 0; step < 4000; ++step) {
        const size_t count = ours->Components().size();
        const uint64_t what = next(10);
        if (what < 6 || count < 2) {
            NewComponent(library, name());
        } else {
            const HostRef<IPCB_LibComponent> component(ours->Components()[next(count)]);
            if (what < 8)
                library->RemoveComponent(component);
            else
                component->SetState_Pattern(name());
        }
        if (step % 200 != 199) continue;
        for (int n = 0; n < 300; ++n) {
            const std::string asked = "fP" + std::to_string(n);
            const auto found = library->GetComponentByName(asked);
            ASSERT_EQ(found ? OurObject<TLibComponent>(found).get() : nullptr, scan(asked))
                << asked << " at step " << step;
        }
    }
}

// Catches a reference point that moves the wrong way, moves other footprints, or misses a kind.
TEST_F(PcbServerTest, SetCurrentComponentReferenceShiftsTheCurrentComponentOnly) {
    auto library = Server->CreatePCBLibrary();
    auto other = NewComponent(library, "OTHER");
    auto otherTrack = AddTrack(other, 0, 0, 10, 10);
    auto c = NewComponent(library, "MAIN");
    auto track = AddTrack(c, 100, 200, 300, 400);
    auto region = Server->PCBObjectFactory(eRegionObject, eNoDimension, eCreate_Default).As<IPCB_Region>();
    auto contour = Server->PCBContourFactory();
    contour->AddPoint(100, 200);
    contour->AddPoint(150, 250);
    region->SetOutlineContour(contour);
    c->AddPCBObject(region);
    auto body = Server->PCBObjectFactory(eComponentBodyObject, eNoDimension, eCreate_Default)
                    .As<IPCB_ComponentBody>();
    body->SetOutlineContour(contour);
    c->AddPCBObject(body);
    library->SetState_CurrentComponent(c);

    ASSERT_EQ(library->Board()->GetState_XOrigin(), 0);
    library->SetCurrentComponentReference(100, 200);
    EXPECT_EQ(track->GetState_X1(), 0);
    EXPECT_EQ(track->GetState_Y1(), 0);
    EXPECT_EQ(track->GetState_X2(), 200);
    EXPECT_EQ(track->GetState_Y2(), 200);
    EXPECT_EQ(ContourPoints(region->GetOutlineContour()), (std::vector<TPoint>{{0, 0}, {50, 50}}));
    EXPECT_EQ(ContourPoints(body->GetOutlineContour()), (std::vector<TPoint>{{0, 0}, {50, 50}}));
    EXPECT_EQ(otherTrack->GetState_X2(), 10);
}

// Catches a pad cache whose defaults defeat the "keep the host's value" rule, or that drops host fields.
TEST_F(PcbServerTest, ANewPadCacheHoldsTheHostDefaultsAndPassesEveryFieldThrough) {
    auto pad = Server->PCBObjectFactory(ePadObject, eNoDimension, eCreate_Default).As<IPCB_Pad>();
    ASSERT_TRUE(pad);
    TV7_PadCache cache = pad->GetState_Cache();
    EXPECT_EQ(cache.SolderMaskExpansion, 40000);
    EXPECT_EQ(cache.PasteMaskExpansion, 0);
    EXPECT_NE(cache.SolderMaskExpansionValid, eCacheManual);
    EXPECT_NE(cache.PasteMaskExpansionValid, eCacheManual);
    cache.SolderMaskExpansion = 39370;
    cache.SolderMaskExpansionValid = eCacheManual;
    cache.ReliefEntries = 2;
    pad->SetState_Cache(cache);
    EXPECT_EQ(pad->GetState_Cache(), cache);
    // Every kind answers its own interface and the second-version primitive interface.
    for (TObjectId kind : {eArcObject, ePadObject, eViaObject, eTrackObject, eTextObject, eFillObject,
                           eRegionObject, eComponentBodyObject, eComponentObject}) {
        auto p = Server->PCBObjectFactory(kind, eNoDimension, eCreate_Default);
        ASSERT_TRUE(p) << kind;
        EXPECT_EQ(p->GetState_ObjectId(), kind);
        EXPECT_TRUE(p.As<IPCB_Primitive2>()) << kind;
    }
    EXPECT_THROW(Server->PCBObjectFactory(eNoObject, eNoDimension, eCreate_Default), HostError);
}

// Catches a removal pair that fails on its second call or leaves a removed component current.
TEST_F(PcbServerTest, RemoveThenDeRegisterRemovesOnceAndIsSafeToRepeat) {
    auto library = Server->CreatePCBLibrary();
    auto keep = NewComponent(library, "KEEP");
    auto c = NewComponent(library, "GONE");
    library->SetState_CurrentComponent(c);
    library->RemoveComponent(c);
    EXPECT_TRUE(library->DeRegisterComponent(c));
    EXPECT_FALSE(library->DeRegisterComponent(c));
    library->RemoveComponent(c);
    EXPECT_FALSE(library->GetComponentByName("GONE"));
    EXPECT_FALSE(library->GetState_CurrentComponent());
    auto it = library->LibraryIterator_Create();
    EXPECT_TRUE(it->FirstPCBObject().SameObject(keep));
    EXPECT_FALSE(it->NextPCBObject());
}

// Catches a component whose only primitive is a body or text being taken as empty, or the reverse.
TEST_F(PcbServerTest, TheGroupIteratorListsEveryPrimitiveAndBody) {
    auto c = Server->CreatePCBLibComp();
    EXPECT_FALSE(c->GroupIterator_Create()->FirstPCBObject());
    auto body = Server->PCBObjectFactory(eComponentBodyObject, eNoDimension, eCreate_Default);
    c->AddPCBObject(body);
    auto it = c->GroupIterator_Create();
    EXPECT_TRUE(it->FirstPCBObject().SameObject(body));
    EXPECT_FALSE(it->NextPCBObject());
}

// Catches an iterator that reads its component's list in place listing what was added after it
// was made, or ending before the primitives it was made with.
TEST_F(PcbServerTest, TheGroupIteratorListsWhatTheComponentHeldWhenItWasMade) {
    auto c = Server->CreatePCBLibComp();
    auto first = Server->PCBObjectFactory(eTrackObject, eNoDimension, eCreate_Default);
    auto second = Server->PCBObjectFactory(eArcObject, eNoDimension, eCreate_Default);
    c->AddPCBObject(first);
    c->AddPCBObject(second);
    auto it = c->GroupIterator_Create();
    c->AddPCBObject(Server->PCBObjectFactory(eTrackObject, eNoDimension, eCreate_Default));
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(it->FirstPCBObject().SameObject(first));
        EXPECT_TRUE(it->NextPCBObject().SameObject(second));
        EXPECT_FALSE(it->NextPCBObject());
    }
    c.Reset();  // the iterator keeps what it lists
    EXPECT_TRUE(it->FirstPCBObject().SameObject(first));
}

// Catches a visit that skips, repeats or reorders primitives, or gives one another's kind or layer:
// the component's own visit and the interface's, by its iterator, each against the iterator.
TEST_F(PcbServerTest, AVisitGivesEveryPrimitiveInTheIteratorsOrderWithItsKindAndLayer) {
    auto c = Server->CreatePCBLibComp();
    AddTrack(c, 0, 0, 10, 10);
    auto pad = Server->PCBObjectFactory(ePadObject, eNoDimension, eCreate_Default);
    pad->SetState_V7Layer(TV7_Layer(1));
    c->AddPCBObject(pad);
    c->AddPCBObject(Server->PCBObjectFactory(eArcObject, eNoDimension, eCreate_Default));
    using TSeen = std::vector<std::tuple<IPCB_Primitive*, TObjectId, uint32_t>>;
    TSeen Expected;
    auto it = c->GroupIterator_Create();
    for (auto p = it->FirstPCBObject(); p; p = it->NextPCBObject())
        Expected.emplace_back(p.Get(), p->GetState_ObjectId(), p->GetState_V7Layer().ID);
    ASSERT_EQ(Expected.size(), 3u);
    const auto Record = [](void* Context, IPCB_Primitive& P, TObjectId Kind, TV7_Layer Layer) {
        static_cast<TSeen*>(Context)->emplace_back(&P, Kind, Layer.ID);
    };
    TSeen Own, ByIterator;
    c->VisitPCBObjects(Record, &Own);
    c->IPCB_LibComponent::VisitPCBObjects(Record, &ByIterator);
    EXPECT_EQ(Own, Expected);
    EXPECT_EQ(ByIterator, Expected);
}

// Catches models shared with (and destroyed by) the caller, and unreadable files giving a model.
TEST_F(PcbServerTest, ModelsAreCopiedAndUnreadableFilesGiveNone) {
    auto body = Server->PCBObjectFactory(eComponentBodyObject, eNoDimension, eCreate_Default)
                    .As<IPCB_ComponentBody>();
    EXPECT_FALSE(body->Model());
    EXPECT_FALSE(body->ModelFactory_FromFilename(Folder.File("missing.step"), false));
    EXPECT_FALSE(body->ModelFactory_FromFilename(Folder.Path(), false));
    auto model = body->ModelFactory_CreateCylinder(100, 200, 0x123456);
    model->SetState(0, 90, 0, 5);
    body->SetModel(model);
    body->ModelFactory_Destroy(model);
    model->SetState(45, 45, 45, 99);  // the caller's object, not the body's
    ASSERT_TRUE(body->Model());
    EXPECT_FALSE(body->Model().SameObject(model));
    EXPECT_EQ(body->Model()->GetState_RotationY(), 90);
    EXPECT_EQ(body->Model()->GetState_Dz(), 5);
}

// Catches mechanical layers missing from the stack or forgetting that they were enabled.
TEST_F(PcbServerTest, MechanicalLayersAreStableObjectsThatKeepTheirState) {
    auto stack = Server->CreatePCBLibrary()->Board()->GetState_LayerStack();
    for (uint8_t layer = 57; layer <= 72; ++layer) {
        auto mech = stack->LayerObject(layer).As<IPCB_MechanicalLayer>();
        ASSERT_TRUE(mech) << int(layer);
        EXPECT_TRUE(mech.SameObject(stack->LayerObject(layer)));
    }
    EXPECT_FALSE(stack->LayerObject(56).As<IPCB_MechanicalLayer>());
    EXPECT_FALSE(stack->LayerObject(73).As<IPCB_MechanicalLayer>());
    stack->LayerObject(69).As<IPCB_MechanicalLayer>()->SetState_MechLayerEnabled(true);
    EXPECT_TRUE(stack->LayerObject(69).As<IPCB_MechanicalLayer>()->GetState_MechLayerEnabled());
    EXPECT_FALSE(stack->LayerObject(71).As<IPCB_MechanicalLayer>()->GetState_MechLayerEnabled());
}

// Catches a comparison that depends on primitive order or ignores a changed property.
TEST_F(PcbServerTest, TheComparatorMatchesTheSamePrimitivesInAnyOrder) {
    auto library = Server->CreatePCBLibrary();
    auto a = NewComponent(library, "A");
    auto b = NewComponent(library, "B");
    AddTrack(a, 0, 0, 1, 1);
    AddTrack(a, 5, 5, 6, 6);
    AddTrack(b, 5, 5, 6, 6);
    auto last = AddTrack(b, 0, 0, 1, 1);
    auto compare = [&] {
        return Server->PrimitiveComparator()
            ->CompareGroups(a, b, Server->LayerSet()->AllLayers(), nullptr, -1, 0, "", "")
            ->GetGroupFootprintsMatch();
    };
    EXPECT_TRUE(compare());
    last->SetState_Width(last->GetState_Width() + 1);
    EXPECT_FALSE(compare());
}

// Catches a painter that keeps a reference to the component the caller destroys and changes next.
TEST_F(PcbServerTest, ThePainterCopiesTheComponentItIsGiven) {
    auto painter = Server->CreateComponentPainter();
    auto view = painter.As<IPCB_ComponentPainterView>();
    ASSERT_TRUE(view);
    auto c = Server->CreatePCBLibComp();
    c->SetState_Pattern("PREVIEW");
    auto track = AddTrack(c, 0, 0, 100, 0);
    view->SetComponentByHandle_1(c);
    Server->DestroyPCBLibComp(c);
    track->SetState_X2(999);
    painter->SetParentWindow(nullptr);
    painter->ParentWindowCreated();
    painter->ParentWindowDestroyed();
    auto copy = OurObject<TComponentPainter>(painter)->Component();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetState_Pattern(), "PREVIEW");
    ASSERT_EQ(copy->Primitives().size(), 1u);
    EXPECT_NE(PrimitiveToLine(*copy->Primitives()[0]).find(" x2=100 "), std::string::npos);
}

// Catches model export requests that cannot find a footprint written but not saved yet.
TEST_F(PcbServerTest, APlacedComponentFindsFootprintsByRequestOrBareName) {
    const std::string path = Folder.File("open.PcbLib");
    auto document = Client->OpenDocument("PCBLIB", path);
    auto library = Server->GetPCBLibraryByPath(path);
    AddTrack(NewComponent(library, "FP1"), 0, 0, 1, 1);
    auto placed =
        Server->PCBObjectFactory(eComponentObject, eNoDimension, eCreate_Default).As<IPCB_Component>();
    placed->SetState_Board(Server->CreatePCBLibrary()->Board());
    placed->SetState_Pattern("FILENAME=" + path + "|FOOTPRINT=fp1");
    EXPECT_TRUE(placed->LoadCompFromLibrary());
    placed->SetState_Pattern("FP1");
    EXPECT_TRUE(placed->LoadCompFromLibrary());
    placed->SetState_Pattern("FILENAME=" + Folder.File("none.PcbLib") + "|FOOTPRINT=FP1");
    EXPECT_FALSE(placed->LoadCompFromLibrary());
    EXPECT_FALSE(placed->SaveModelToFile(Folder.File("x.step")));
}

// Catches a request split at every "|": a library path holding "|" (written doubled) must reach
// the file whole, and a single "|" inside it must not.
TEST_F(PcbServerTest, AFootprintRequestReadsADoubledBarAsPartOfThePath) {
    const std::string path = Folder.File("a|b.PcbLib");
    auto document = Client->OpenDocument("PCBLIB", path);
    auto library = Server->GetPCBLibraryByPath(path);
    AddTrack(NewComponent(library, "FP|2"), 0, 0, 1, 1);
    auto placed =
        Server->PCBObjectFactory(eComponentObject, eNoDimension, eCreate_Default).As<IPCB_Component>();
    placed->SetState_Board(Server->CreatePCBLibrary()->Board());
    const struct {
        std::string Request;
        bool Found;
    } Cases[] = {
        {"FILENAME=" + Folder.File("a||b.PcbLib") + "|FOOTPRINT=FP||2", true},
        {"footprint=fp||2|FileName=" + Folder.File("a||b.PcbLib"), true},
        {"FILENAME=" + path + "|FOOTPRINT=FP||2", false},
        {"FILENAME=" + Folder.File("a||b.PcbLib") + "|FOOTPRINT=FP|2", false},
    };
    for (const auto& Case : Cases) {
        placed->SetState_Pattern(Case.Request);
        EXPECT_EQ(placed->LoadCompFromLibrary(), Case.Found) << Case.Request;
    }
}

}  // namespace
}  // namespace tessaly::hostimpl::testing
