#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintPrimitives.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"

namespace tessaly {
namespace {

using host::HostRef;

// The substitute host's client with its PCB server started, handed to the plug-in's host access.
class FootprintPrimitivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostimpl::THostSettings Settings;
        Settings.ConfigFolder = ::testing::TempDir() + "footprint-primitives-options";
        Client = std::make_shared<hostimpl::THostClient>(Settings);
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::static_pointer_cast<host::IClient>(Client)));
        Server = GetPcbServer();
        ASSERT_TRUE(Server);
        Library = Server->CreatePCBLibrary();
        Component = Server->CreatePCBLibComp();
    }
    void TearDown() override { SetHostClient({}); }

    std::vector<HostRef<host::IPCB_Primitive>> Primitives() const {
        std::vector<HostRef<host::IPCB_Primitive>> Result;
        const auto Iterator = Component->GroupIterator_Create();
        for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) Result.push_back(P);
        return Result;
    }
    template <class T>
    HostRef<T> Only() const {
        const auto All = Primitives();
        EXPECT_EQ(All.size(), 1u);
        return All.empty() ? HostRef<T>() : All.front().template As<T>();
    }
    std::vector<HostRef<host::IPCB_Track>> Tracks() const {
        std::vector<HostRef<host::IPCB_Track>> Result;
        for (const auto& P : Primitives()) Result.push_back(P.As<host::IPCB_Track>());
        return Result;
    }

    std::shared_ptr<hostimpl::THostClient> Client;
    HostRef<host::IPCB_ServerInterface> Server;
    HostRef<host::IPCB_Library> Library;
    HostRef<host::IPCB_LibComponent> Component;
};

int32_t C(long double Millimetres) { return MillimetresToCoord(Millimetres); }

struct TrackEnds {
    long double X1, Y1, X2, Y2;
};

void ExpectTrack(const HostRef<host::IPCB_Track>& Track, TrackEnds E, long double Width, uint32_t Layer) {
    ASSERT_TRUE(Track);
    EXPECT_EQ(Track->GetState_X1(), C(E.X1));
    EXPECT_EQ(Track->GetState_Y1(), C(E.Y1));
    EXPECT_EQ(Track->GetState_X2(), C(E.X2));
    EXPECT_EQ(Track->GetState_Y2(), C(E.Y2));
    EXPECT_EQ(Track->GetState_Width(), C(Width));
    EXPECT_EQ(Track->GetState_V7Layer().ID, Layer);
}

// ---- Pads ----

struct PadCase {
    host::TShape Shape;
    TV6_Layer Layer;
    long double HoleSize;
};

class PadTest : public FootprintPrimitivesTest, public ::testing::WithParamInterface<PadCase> {};

// Catches a stack (top, mid, bottom) left with the host's default shape or size, swapped X/Y sizes,
// a lost rotation, name or hole, or a returned pad that is not the one added.
TEST_P(PadTest, EveryStackGetsTheShapeAndSize) {
    const PadCase P = GetParam();
    HostRef<host::IPCB_Pad> Pad;
    CreatePadInComponent(Component, P.Shape, P.Layer, 1.27L, -2.5L, 0.6L, 1.55L, 90, "12", P.HoleSize, Pad);
    const auto Added = Only<host::IPCB_Pad>();
    ASSERT_TRUE(Pad);
    EXPECT_TRUE(Pad.SameObject(Added));
    EXPECT_EQ(Pad->GetState_TopShape(), P.Shape);
    EXPECT_EQ(Pad->GetState_MidShape(), P.Shape);
    EXPECT_EQ(Pad->GetState_BotShape(), P.Shape);
    EXPECT_EQ(Pad->GetState_Rotation(), 90.0);
    EXPECT_EQ(Pad->GetState_Name(), "12");
    EXPECT_EQ(Pad->GetState_V7Layer().ID, static_cast<uint32_t>(P.Layer));
    EXPECT_EQ(Pad->GetState_HoleSize(), C(P.HoleSize));
    EXPECT_EQ(Pad->GetState_XLocation(), C(1.27L));
    EXPECT_EQ(Pad->GetState_YLocation(), C(-2.5L));
    for (const auto& [X, Y] : {std::pair{Pad->GetState_TopXSize(), Pad->GetState_TopYSize()},
                               std::pair{Pad->GetState_MidXSize(), Pad->GetState_MidYSize()},
                               std::pair{Pad->GetState_BotXSize(), Pad->GetState_BotYSize()}}) {
        EXPECT_EQ(X, C(0.6L));
        EXPECT_EQ(Y, C(1.55L));
    }
}

INSTANTIATE_TEST_SUITE_P(SurfaceAndThroughHole, PadTest,
                         ::testing::Values(PadCase{host::eRectangular, eV6_TopLayer, 0},
                                           PadCase{host::eRounded, eV6_TopLayer, 0},
                                           PadCase{host::eRounded, eV6_MultiLayer, 0.8L}));

// ---- Other kinds ----

// Catches a property left at the host's default or converted with the wrong unit for arcs, vias,
// fills and single tracks.
TEST_F(FootprintPrimitivesTest, ArcViaFillAndTrackCarryTheirProperties) {
    CreateArcInComponent(Component, eV6_TopOverlay, -1.5L, 2.25L, 0.125L, 0, 360, 0.25L);
    CreateViaInComponent(Component, true, false, 0.55L, -0.55L, 0.5L, eV6_MultiLayer, 0.2L);
    HostRef<host::IPCB_Fill> Fill;
    CreateFillInComponent(Component, eV6_TopPaste, Fill, -1, 0.75L, 0.4L, -0.3L);
    CreateTrackInComponent(Component, eV6_Mechanical15, -3, 1, 3, -1, 0.05L);
    const auto All = Primitives();
    ASSERT_EQ(All.size(), 4u);

    const auto Arc = All[0].As<host::IPCB_Arc>();
    ASSERT_TRUE(Arc);
    EXPECT_EQ(Arc->GetState_CenterX(), C(-1.5L));
    EXPECT_EQ(Arc->GetState_CenterY(), C(2.25L));
    EXPECT_EQ(Arc->GetState_Radius(), C(0.125L));
    EXPECT_EQ(Arc->GetState_StartAngle(), 0.0);
    EXPECT_EQ(Arc->GetState_EndAngle(), 360.0);
    EXPECT_EQ(Arc->GetState_LineWidth(), C(0.25L));
    EXPECT_EQ(Arc->GetState_V7Layer().ID, 33u);

    const auto Via = All[1].As<host::IPCB_Via>();
    ASSERT_TRUE(Via);
    EXPECT_EQ(Via->GetState_Size(), C(0.5L));
    EXPECT_EQ(Via->GetState_HoleSize(), C(0.2L));
    EXPECT_EQ(Via->GetState_XLocation(), C(0.55L));
    EXPECT_EQ(Via->GetState_YLocation(), C(-0.55L));
    EXPECT_TRUE(Via->GetState_IsTenting());
    EXPECT_FALSE(Via->GetState_IsTenting_Top());
    EXPECT_EQ(Via->GetState_V7Layer().ID, 74u);

    ASSERT_TRUE(Fill);
    EXPECT_TRUE(Fill.SameObject(All[2]));
    EXPECT_EQ(Fill->GetState_X1Location(), C(-1));
    EXPECT_EQ(Fill->GetState_Y1Location(), C(0.75L));
    EXPECT_EQ(Fill->GetState_X2Location(), C(0.4L));
    EXPECT_EQ(Fill->GetState_Y2Location(), C(-0.3L));
    EXPECT_EQ(Fill->GetState_V7Layer().ID, 35u);

    ExpectTrack(All[3].As<host::IPCB_Track>(), {-3, 1, 3, -1}, 0.05L, 71);
}

struct LayerCase {
    int Layer;
    uint32_t Expected;
};

class LayerArgumentTest : public FootprintPrimitivesTest, public ::testing::WithParamInterface<LayerCase> {};

// Catches a layer argument outside the classic numbers reaching the host as a layer instead of no layer.
TEST_P(LayerArgumentTest, ClassicNumbersPassAndOthersGiveNoLayer) {
    CreateTrackInComponent(Component, static_cast<TV6_Layer>(GetParam().Layer), 0, 0, 1, 0, 0.1L);
    EXPECT_EQ(Only<host::IPCB_Track>()->GetState_V7Layer().ID, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerArgumentTest,
                         ::testing::Values(LayerCase{0, 0}, LayerCase{1, 1}, LayerCase{57, 57},
                                           LayerCase{82, 82}, LayerCase{83, 0}, LayerCase{200, 0}));

// ---- Texts ----

struct TextCase {
    const char* Text;
    std::vector<std::string> Lines;
};

class TextTest : public FootprintPrimitivesTest, public ::testing::WithParamInterface<TextCase> {};

// Catches splitting at a line feed instead of backslash + "n", a dropped empty middle line, an extra
// line for a trailing separator, and a line pitch that follows the size instead of 2.15 mm.
TEST_P(TextTest, BackslashNSplitsLinesTwoPointOneFiveApart) {
    CreateTextInComponent(Component, GetParam().Text, eV6_TopOverlay, 1, 3, 0.15L, 1.5L);
    const auto All = Primitives();
    ASSERT_EQ(All.size(), GetParam().Lines.size());
    for (size_t Index = 0; Index < All.size(); ++Index) {
        const auto Text = All[Index].As<host::IPCB_Text>();
        ASSERT_TRUE(Text);
        EXPECT_EQ(Text->GetState_Text(), GetParam().Lines[Index]);
        EXPECT_EQ(Text->GetState_XLocation(), C(1));
        EXPECT_EQ(Text->GetState_YLocation(), C(3 - 2.15L * Index));
        EXPECT_EQ(Text->GetState_Width(), C(0.15L));
        EXPECT_EQ(Text->GetState_Size(), C(1.5L));
        EXPECT_EQ(Text->GetState_V7Layer().ID, 33u);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TextTest,
                         ::testing::Values(TextCase{"", {}}, TextCase{"Note", {"Note"}},
                                           TextCase{"First\\nSecond", {"First", "Second"}},
                                           TextCase{"A\\n\\nB", {"A", "", "B"}},
                                           TextCase{"Trailing\\n", {"Trailing"}},
                                           TextCase{"Line\nfeed", {"Line\nfeed"}}));

// ---- Outlines ----

// Catches a polyline that closes itself or draws from a single point, and tracks joined out of order.
TEST_F(FootprintPrimitivesTest, PolylineDrawsOneTrackPerNeighbourPair) {
    CreatePolylineInComponent(Component, {Point2f(1, 1)}, 0.2L, eV6_TopOverlay);
    CreatePolylineInComponent(Component, {}, 0.2L, eV6_TopOverlay);
    EXPECT_TRUE(Primitives().empty());
    CreatePolylineInComponent(Component, {Point2f(0, 0), Point2f(2, 0), Point2f(2, 1), Point2f(0, 1)}, 0.2L,
                              eV6_TopOverlay);
    const auto T = Tracks();
    ASSERT_EQ(T.size(), 3u);
    ExpectTrack(T[0], {0, 0, 2, 0}, 0.2L, 33);
    ExpectTrack(T[1], {2, 0, 2, 1}, 0.2L, 33);
    ExpectTrack(T[2], {2, 1, 0, 1}, 0.2L, 33);
}

// Catches rectangle sides or cross arms drawn in another order or direction than the host files expect.
TEST_F(FootprintPrimitivesTest, RectangleAndCrossDrawTheirTracksInOrder) {
    CreateRectangleInComponent(Component, eV6_Mechanical13, -1, -2, 3, 4, 0.1L);
    CreateCrossInComponent(Component, eV6_Mechanical15, 0.5L, -0.5L, 1, 0.1L);
    const auto T = Tracks();
    ASSERT_EQ(T.size(), 6u);
    ExpectTrack(T[0], {-1, -2, -1, 4}, 0.1L, 69);
    ExpectTrack(T[1], {3, -2, 3, 4}, 0.1L, 69);
    ExpectTrack(T[2], {-1, -2, 3, -2}, 0.1L, 69);
    ExpectTrack(T[3], {-1, 4, 3, 4}, 0.1L, 69);
    ExpectTrack(T[4], {0, -0.5L, 1, -0.5L}, 0.1L, 71);
    ExpectTrack(T[5], {0.5L, 0, 0.5L, -1}, 0.1L, 71);
}

// Catches a track from a point to itself or an arc of radius 0 written on any layer (half a
// coordinate apart is one point), a stroke with length left out beside them, and strokes of no
// length of the top overlay's outline not told, or told elsewhere or after the tally was taken.
TEST_F(FootprintPrimitivesTest, NothingOfNoLengthIsDrawnAndTheSilkscreenTellsIt) {
    using TDraw = std::function<void()>;
    const struct {
        const char* Name;
        TDraw Draw;
        size_t Drawn;
        bool Silkscreen;
    } Cases[] = {
        {"track to itself", [&] { CreateTrackInComponent(Component, eV6_TopOverlay, 1, 2, 1, 2, 0.2L); }, 0,
         true},
        {"track within a coordinate",
         [&] { CreateTrackInComponent(Component, eV6_Mechanical13, 1, 2, 1 + 1e-7L, 2, 0.1L); }, 0, false},
        {"track", [&] { CreateTrackInComponent(Component, eV6_TopOverlay, 1, 2, 1, 2.001L, 0.2L); }, 1,
         false},
        {"rectangle without width",
         [&] { CreateRectangleInComponent(Component, eV6_TopOverlay, 1, -2, 1, 2, 0.2L); }, 2, true},
        {"rectangle of a point",
         [&] { CreateRectangleInComponent(Component, eV6_Mechanical15, 1, 1, 1, 1, 0.05L); }, 0, false},
        {"polyline through a point twice",
         [&] {
             CreatePolylineInComponent(Component,
                                       {Point2f(0, 0), Point2f(1, 0), Point2f(1, 0), Point2f(1, 1)}, 0.2L,
                                       eV6_TopOverlay);
         },
         2, true},
        {"cross of no size", [&] { CreateCrossInComponent(Component, eV6_Mechanical15, 0, 0, 0, 0.1L); }, 0,
         false},
        {"arc of radius 0", [&] { CreateArcInComponent(Component, eV6_TopOverlay, 0, 0, 0, 90, 180, 0.2L); },
         0, true},
        {"circle of radius 0",
         [&] { CreateArcInComponent(Component, eV6_TopOverlay, 0, 0, 0, 0, 360, 0.2L); }, 0, false},
        {"arc ending where it starts",
         [&] { CreateArcInComponent(Component, eV6_TopOverlay, 0, 0, 0.5L, 90, 90, 0.2L); }, 1, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Component = Server->CreatePCBLibComp();
        TakeStrokesOfNoLength();
        Case.Draw();
        EXPECT_EQ(Primitives().size(), Case.Drawn);
        EXPECT_EQ(TakeStrokesOfNoLength().Silkscreen, Case.Silkscreen);
        EXPECT_FALSE(TakeStrokesOfNoLength().Silkscreen) << "told once";
    }
}

// Catches a region whose outline is not copied point for point (or repeats its first point), or that
// is not a copper region on its layer, or is not the one returned.
TEST_F(FootprintPrimitivesTest, RegionCopiesItsOutline) {
    const std::vector<TPoint2f> Points{Point2f(-1, 0.5L), Point2f(1, 0.5L), Point2f(0, -1.25L)};
    HostRef<host::IPCB_Region> Region;
    CreateRegionInComponent(Component, Points, eV6_TopLayer, Region);
    ASSERT_TRUE(Region);
    EXPECT_TRUE(Region.SameObject(Only<host::IPCB_Region>()));
    EXPECT_EQ(Region->GetState_Kind(), host::eRegionKind_Copper);
    EXPECT_EQ(Region->GetState_V7Layer().ID, 1u);
    const auto Outline = Region->GetOutlineContour();
    ASSERT_EQ(Outline->GetState_Count(), 3);
    for (int Index = 0; Index < 3; ++Index) {
        EXPECT_EQ(Outline->GetState_PointX(Index), C(Points[Index].x));
        EXPECT_EQ(Outline->GetState_PointY(Index), C(Points[Index].y));
    }
}

// ---- Lengths without a coordinate ----

// Catches a length beyond the 32-bit range wrapping silently, a message that does not name the
// argument, and a half-drawn primitive left behind (also the first lines of a multi-line text).
TEST_F(FootprintPrimitivesTest, LengthBeyondTheCoordinateRangeIsRefusedByName) {
    HostRef<host::IPCB_Pad> Pad;
    HostRef<host::IPCB_Fill> Fill;
    HostRef<host::IPCB_Region> Region;
    const auto Message = [](const std::function<void()>& Call) -> std::string {
        try {
            Call();
        } catch (const std::out_of_range& Error) {
            return Error.what();
        }
        return "nothing raised";
    };
    EXPECT_EQ(Message([&] {
                  CreatePadInComponent(Component, host::eRounded, eV6_TopLayer, 0, 0, 6000, 1, 0, "1", 0,
                                       Pad);
              }),
              "Pad X size 6000 mm is beyond the host's coordinate range");
    EXPECT_EQ(Message([&] { CreateTrackInComponent(Component, eV6_TopOverlay, 0, 0, 1, 0, -5500); }),
              "Track width -5500 mm is beyond the host's coordinate range");
    EXPECT_EQ(
        Message([&] { CreateTextInComponent(Component, "A\\nB", eV6_TopOverlay, 0, -5453.5L, 0.1L, 1); }),
        "Text Y location -5455.65 mm is beyond the host's coordinate range");
    EXPECT_EQ(Message([&] { CreateRectangleInComponent(Component, eV6_TopOverlay, 0, 0, 6000, 1, 0.1L); }),
              "Rectangle X2 6000 mm is beyond the host's coordinate range");
    EXPECT_EQ(Message([&] {
                  CreatePolylineInComponent(Component, {Point2f(0, 0), Point2f(1, 0), Point2f(1, 1e9L)}, 0.1L,
                                            eV6_TopOverlay);
              }),
              "Polyline point y 1000000000 mm is beyond the host's coordinate range");
    EXPECT_EQ(Message([&] { CreateFillInComponent(Component, eV6_TopPaste, Fill, 0, 0, 1, NAN); }),
              "Fill Y2 NAN mm is beyond the host's coordinate range");
    EXPECT_EQ(Message([&] { CreateRegionInComponent(Component, {Point2f(7000, 0)}, eV6_TopLayer, Region); }),
              "Region point x 7000 mm is beyond the host's coordinate range");
    EXPECT_TRUE(Primitives().empty());
    EXPECT_FALSE(Pad);
    EXPECT_FALSE(Fill);
    EXPECT_FALSE(Region);
}

// Catches the creators calling through a missing PCB server without saying so.
TEST_F(FootprintPrimitivesTest, MissingPcbServerRaisesTheHostError) {
    SetHostClient({});
    EXPECT_THROW(CreateTrackInComponent(Component, eV6_TopOverlay, 0, 0, 1, 0, 0.1L), host::HostError);
}

// ---- Mask expansions ----

struct PadMaskCase {
    const char* Name;
    host::TCoord CachedSolder, CachedPaste;
    long double Solder, Paste;
    bool Changed;
    host::TCoord ExpectedSolder, ExpectedPaste;
    bool SolderManual, PasteManual;
    friend void PrintTo(const PadMaskCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PadMaskTest : public FootprintPrimitivesTest, public ::testing::WithParamInterface<PadMaskCase> {};

// Catches millimetres compared with host units, the start value 40000.0 (or any length without a
// coordinate) written as an override or wrapped, and cache fields other than the two expansions lost.
TEST_P(PadMaskTest, OnlyRealChangesBecomeManualOverrides) {
    const PadMaskCase P = GetParam();
    HostRef<host::IPCB_Pad> Pad;
    CreatePadInComponent(Component, host::eRounded, eV6_TopLayer, 0, 0, 1, 1, 0, "1", 0, Pad);
    host::TV7_PadCache Start = Pad->GetState_Cache();
    Start.SolderMaskExpansion = P.CachedSolder;
    Start.PasteMaskExpansion = P.CachedPaste;
    Start.PlaneConnectionStyleGap = 123;
    Start.ReliefEntries = 2;
    Pad->SetState_Cache(Start);

    EXPECT_EQ(SetPadMaskExpansions(Pad, P.Solder, P.Paste), P.Changed);
    const host::TV7_PadCache After = Pad->GetState_Cache();
    EXPECT_EQ(After.SolderMaskExpansion, P.ExpectedSolder);
    EXPECT_EQ(After.PasteMaskExpansion, P.ExpectedPaste);
    EXPECT_EQ(After.SolderMaskExpansionValid,
              P.SolderManual ? host::eCacheManual : Start.SolderMaskExpansionValid);
    EXPECT_EQ(After.PasteMaskExpansionValid,
              P.PasteManual ? host::eCacheManual : Start.PasteMaskExpansionValid);
    EXPECT_EQ(After.PlaneConnectionStyleGap, 123);
    EXPECT_EQ(After.ReliefEntries, 2);
    EXPECT_EQ(After.ReliefConductorWidth, Start.ReliefConductorWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadMaskTest,
    ::testing::Values(
        PadMaskCase{"StartValueAgainstHostDefault", 40000, 0, 40000.0L, 0, false, 40000, 0, false, false},
        PadMaskCase{"StartValueAgainstOtherHostValue", 50000, 0, 40000.0L, 0, false, 50000, 0, false, false},
        PadMaskCase{"SameLengthInMillimetres", 40000, 0, 0.1016L, 0, false, 40000, 0, false, false},
        PadMaskCase{"RealSolderValue", 40000, 0, 0.05L, 0, true, 19685, 0, true, false},
        PadMaskCase{"NegativePasteOnly", 40000, 0, 40000.0L, -0.5L, true, 40000, -196850, false, true},
        PadMaskCase{"BeyondTheRange", 40000, 0, 6000, -1e12L, false, 40000, 0, false, false},
        PadMaskCase{"NotANumber", 40000, 0, NAN, NAN, false, 40000, 0, false, false},
        PadMaskCase{"ZeroOverCachedValue", 40000, 7874, 0, 0, true, 0, 0, true, true}),
    [](const ::testing::TestParamInfo<PadMaskCase>& Info) { return std::string(Info.param.Name); });

// A primitive that offers only the first-version interface.
class OldPrimitive : public host::IPCB_Primitive {
public:
    host::TObjectId GetState_ObjectId() override { return host::eFillObject; }
    void SetState_V7Layer(host::TV7_Layer) override {}
    host::TV7_Layer GetState_V7Layer() override { return {}; }
};

// Catches values or modes not reaching the primitive, a call through a missing interface, and a manual
// mode applied with a value the host cannot hold.
TEST_F(FootprintPrimitivesTest, PrimitiveMaskExpansionsSetValuesAndModes) {
    HostRef<host::IPCB_Fill> Fill;
    CreateFillInComponent(Component, eV6_TopLayer, Fill, 0, 0, 1, 1);
    const auto Masks = Fill.As<host::IPCB_Primitive2>();
    Masks->SetState_SolderMaskExpansionMode(host::eMaskExpansionMode_NoMask);
    Masks->SetState_PasteMaskExpansion(0.3);
    Masks->SetState_PasteMaskExpansionMode(host::eMaskExpansionMode_NoMask);

    EXPECT_TRUE(SetPrimitiveMaskExpansions(Fill, host::eMaskExpansionMode_Rule,
                                           host::eMaskExpansionMode_Manual, 0, -0.25L));
    EXPECT_EQ(Masks->GetState_SolderMaskExpansion(), 0.0);
    EXPECT_EQ(Masks->GetState_SolderMaskExpansionMode(), host::eMaskExpansionMode_Rule);
    EXPECT_EQ(Masks->GetState_PasteMaskExpansion(), -0.25);
    EXPECT_EQ(Masks->GetState_PasteMaskExpansionMode(), host::eMaskExpansionMode_Manual);

    EXPECT_TRUE(SetPrimitiveMaskExpansions(Fill, host::eMaskExpansionMode_Manual,
                                           host::eMaskExpansionMode_Rule, 40000.0L, 40000.0L));
    EXPECT_EQ(Masks->GetState_SolderMaskExpansion(), 0.0);
    EXPECT_EQ(Masks->GetState_SolderMaskExpansionMode(), host::eMaskExpansionMode_Rule);
    EXPECT_EQ(Masks->GetState_PasteMaskExpansion(), -0.25);
    EXPECT_EQ(Masks->GetState_PasteMaskExpansionMode(), host::eMaskExpansionMode_Rule);

    EXPECT_FALSE(
        SetPrimitiveMaskExpansions({}, host::eMaskExpansionMode_Rule, host::eMaskExpansionMode_Rule, 0, 0));
    const HostRef<host::IPCB_Primitive> Old(std::make_shared<OldPrimitive>());
    EXPECT_FALSE(
        SetPrimitiveMaskExpansions(Old, host::eMaskExpansionMode_Rule, host::eMaskExpansionMode_Rule, 0, 0));
}

// ---- Context ----

// Catches a component not named, not linked to the library's board, not registered or not made
// current, and a context that outlives EndLibraryComponent.
TEST_F(FootprintPrimitivesTest, ContextBeginsRegistersAndEndsOneFootprint) {
    HostRef<host::IPCB_LibComponent> Footprint;
    BeginLibraryComponent(Library, "SOIC127P600X175-8N", Footprint);
    ASSERT_TRUE(Footprint);
    EXPECT_EQ(Footprint->GetState_Pattern(), "SOIC127P600X175-8N");
    EXPECT_TRUE(Footprint->GetState_Board().SameObject(Library->Board()));
    EXPECT_TRUE(RegisterLibraryComponent());
    EXPECT_TRUE(Library->GetComponentByName("SOIC127P600X175-8N").SameObject(Footprint));
    EndLibraryComponent();
    EXPECT_TRUE(Library->GetState_CurrentComponent().SameObject(Footprint));
    // Nothing is left to register or end.
    EXPECT_FALSE(RegisterLibraryComponent());
    EXPECT_NO_THROW(EndLibraryComponent());
}

// Catches a reference point not converted to host units or not applied to the current component, and
// a library without a board (or none) treated as an error.
TEST_F(FootprintPrimitivesTest, ComponentReferenceMovesTheFootprintOrigin) {
    HostRef<host::IPCB_LibComponent> Footprint;
    BeginLibraryComponent(Library, "REF", Footprint);
    HostRef<host::IPCB_Pad> Pad;
    CreatePadInComponent(Footprint, host::eRounded, eV6_TopLayer, 1.5L, -0.75L, 1, 1, 0, "1", 0, Pad);
    ASSERT_TRUE(RegisterLibraryComponent());
    EndLibraryComponent();
    SetComponentReference(Library, 1.5L, -0.75L);
    EXPECT_EQ(Pad->GetState_XLocation(), 0);
    EXPECT_EQ(Pad->GetState_YLocation(), 0);
    EXPECT_NO_THROW(SetComponentReference({}, 1, 1));
}

// Catches a mechanical layer left disabled or hidden, layers enabled out of order or a layer the
// stack does not offer as mechanical failing the call.
TEST_F(FootprintPrimitivesTest, MechanicalLayersAreEnabledAndShown) {
    const auto Board = Library->Board();
    EnableLibraryMechanicalLayers(Library, eV6_Mechanical13, eV6_Mechanical15, eV6_TopOverlay);
    const auto Stack = Board->GetState_LayerStack();
    const auto Enabled = [&Stack](TV6_Layer Layer) {
        return Stack->LayerObject(Layer).As<host::IPCB_MechanicalLayer>()->GetState_MechLayerEnabled();
    };
    EXPECT_TRUE(Enabled(eV6_Mechanical13));
    EXPECT_TRUE(Enabled(eV6_Mechanical15));
    EXPECT_FALSE(Enabled(eV6_Mechanical1));
    for (const TV6_Layer Layer : {eV6_Mechanical13, eV6_Mechanical15, eV6_TopOverlay})
        EXPECT_TRUE(Board->GetState_LayerIsDisplayed(ToV7Layer(Layer))) << int(Layer);
    EXPECT_FALSE(Board->GetState_LayerIsDisplayed(ToV7Layer(eV6_Mechanical1)));
    EXPECT_NO_THROW(EnableLibraryMechanicalLayers({}, eV6_Mechanical13, eV6_Mechanical15, eV6_Mechanical13));
}

}  // namespace
}  // namespace tessaly
