/*
 * Tests how a package's thermal pad is drawn into a PCB library component on a host client backed
 * by a scratch folder. A generator subclass turns the thermal pad on and exposes
 * GenerateThermalPad, and each draw uses a fresh component. Helpers collect the drawn pads, vias
 * and fills and compare them with via and paste-window grids computed separately. Standard mode is
 * checked for pad size, origin, SwapED and a fixed-pitch via grid. Definition mode is checked for
 * vias, windows and mask expansions, derived or taken from the footprint record, plus errors for
 * bad fields and refusal of an oversized via grid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/MessageManager.h"
#include "core/ThermalPad.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using host::HostRef;

// Generator with empty definitions whose package is marked as having a thermal pad, so each test
// sets only the footprint fields it checks.
class TThermalGenerator : public TFootprintGenerator {
public:
    TThermalGenerator()
        : TFootprintGenerator("Thermal", {}, nullptr, false, std::make_unique<TPackageDefinition>(),
                              std::make_unique<TFootprintDefinition>(), eStoreMode_Batch) {
        PackageDef()->ThermalPadExists = true;
    }
    using TFootprintGenerator::GenerateThermalPad;
};

// A point in millimetres, converted to host coordinates only when compared.
struct TPoint {
    long double X, Y;
};

// Host coordinates of what was drawn, by kind, in drawing order.
struct TDrawn {
    std::vector<HostRef<host::IPCB_Pad>> Pads;
    std::vector<HostRef<host::IPCB_Via>> Vias;
    std::vector<HostRef<host::IPCB_Fill>> Fills;
    // Counts every object the iterator returns, including kinds not kept in the lists, so a test
    // can assert that nothing at all was drawn.
    size_t Count = 0;
};

// Walks the component's group iterator and sorts each object into the lists by the kind it
// converts to. The iterator is created by the component and handed back to it at the end.
TDrawn Collect(const HostRef<host::IPCB_LibComponent>& Component) {
    TDrawn Drawn;
    auto Iterator = Component->GroupIterator_Create();
    for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) {
        ++Drawn.Count;
        if (auto Pad = P.As<host::IPCB_Pad>()) Drawn.Pads.push_back(Pad);
        if (auto Via = P.As<host::IPCB_Via>()) Drawn.Vias.push_back(Via);
        if (auto Fill = P.As<host::IPCB_Fill>()) Drawn.Fills.push_back(Fill);
    }
    Component->GroupIterator_Destroy(Iterator);
    return Drawn;
}

// The via grid of CX by CY around (X0, Y0): rows from the top, vias from the left.
std::vector<TPoint> ViaGrid(int CX, int CY, long double PX, long double PY, long double X0 = 0,
                            long double Y0 = 0) {
    // Grid centred on (X0, Y0). For example, with CX 3, CY 2 and pitch 1.1, the X values are -1.1,
    // 0 and 1.1, and the rows sit at Y 0.55 and then -0.55.
    std::vector<TPoint> Points;
    for (int Row = 0; Row < CY; ++Row)
        for (int Column = 0; Column < CX; ++Column)
            Points.push_back({X0 - (CX - 1) * PX / 2 + Column * PX, Y0 + (CY - 1) * PY / 2 - Row * PY});
    return Points;
}

// Positions are compared within one coordinate unit to allow for rounding. Each via must also have
// a fixed 0.5 mm size and 0.2 mm hole, be on the multilayer layer and be tented on neither side.
void ExpectVias(const TDrawn& Drawn, const std::vector<TPoint>& Expected, const std::string& Case) {
    ASSERT_EQ(Drawn.Vias.size(), Expected.size()) << Case;
    for (size_t I = 0; I < Expected.size(); ++I) {
        const auto& Via = Drawn.Vias[I];
        EXPECT_NEAR(Via->GetState_XLocation(), MillimetresToCoord(Expected[I].X), 1) << Case << " via " << I;
        EXPECT_NEAR(Via->GetState_YLocation(), MillimetresToCoord(Expected[I].Y), 1) << Case << " via " << I;
        EXPECT_EQ(Via->GetState_Size(), MillimetresToCoord(0.5L));
        EXPECT_EQ(Via->GetState_HoleSize(), MillimetresToCoord(0.2L));
        EXPECT_EQ(Via->GetState_V7Layer().ID, uint32_t{eV6_MultiLayer});
        EXPECT_FALSE(Via->GetState_IsTenting());
        EXPECT_FALSE(Via->GetState_IsTenting_Top());
    }
}

// Windows in drawing order as (X1, Y1, X2, Y2).
void ExpectWindows(const TDrawn& Drawn, const std::vector<std::vector<long double>>& Expected,
                   const std::string& Case) {
    // Each fill is one paste window, and every window must be on the top paste layer.
    ASSERT_EQ(Drawn.Fills.size(), Expected.size()) << Case;
    for (size_t I = 0; I < Expected.size(); ++I) {
        const auto& Fill = Drawn.Fills[I];
        EXPECT_NEAR(Fill->GetState_X1Location(), MillimetresToCoord(Expected[I][0]), 1)
            << Case << " window " << I;
        EXPECT_NEAR(Fill->GetState_Y1Location(), MillimetresToCoord(Expected[I][1]), 1)
            << Case << " window " << I;
        EXPECT_NEAR(Fill->GetState_X2Location(), MillimetresToCoord(Expected[I][2]), 1)
            << Case << " window " << I;
        EXPECT_NEAR(Fill->GetState_Y2Location(), MillimetresToCoord(Expected[I][3]), 1)
            << Case << " window " << I;
        EXPECT_EQ(Fill->GetState_V7Layer().ID, uint32_t{eV6_TopPaste});
    }
}

// Columns from the left, windows from the top within a column.
std::vector<std::vector<long double>> WindowGrid(int NX, int NY, long double WX, long double WY,
                                                 long double Gap) {
    // With NX 3, NY 2, WX 0.9, WY 1.05 and Gap 0.2, the grid spans 3.1 by 2.3. The first window
    // then runs from (-1.55, 1.15) to (-0.65, 0.10), and the next one down in the same column
    // starts at Y -0.10.
    const long double TotalX = NX * WX + (NX - 1) * Gap, TotalY = NY * WY + (NY - 1) * Gap;
    std::vector<std::vector<long double>> Windows;
    for (int I = 0; I < NX; ++I)
        for (int J = 0; J < NY; ++J) {
            const long double X1 = -TotalX / 2 + I * (WX + Gap), Y1 = TotalY / 2 - J * (WY + Gap);
            Windows.push_back({X1, Y1, X1 + WX, Y1 - WY});
        }
    return Windows;
}

class ThermalPadTest : public ::testing::Test {
protected:
    // Starts the host's PCB server before the client is installed, so that GetPcbServer in Draw
    // can create components; the generator's messages go to Messages.
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Generator.SetMessageManager(&Messages);
    }
    void TearDown() override { SetHostClient(nullptr); }

    // A new component for each call, so objects from an earlier draw are never counted again.
    TDrawn Draw(int32_t PadNumber, bool SwapED, bool UseDefinitionSettings) {
        Component = GetPcbServer()->CreatePCBLibComp();
        Generator.GenerateThermalPad(Component, PadNumber, SwapED, UseDefinitionSettings);
        return Collect(Component);
    }
    TFootprintDefinition& FD() { return *Generator.FootprintDef(); }
    void SetPad(long double E2, long double D2) {
        FD().E2tref = E2;
        FD().D2tref = D2;
    }

    // Declared before Client, so the folder already exists when Client is built from its path.
    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TThermalGenerator Generator;
    TMessageManager Messages;
    HostRef<host::IPCB_LibComponent> Component;
};

// ---- Standard mode ----

// Catches wrong via counts or pitch, a single row drawn, the rows in the wrong order, the
// origin ignored, SwapED not exchanging the sides, or anything drawn for a missing pad.
TEST_F(ThermalPadTest, StandardModeDrawsThePadAndAViaGridFromItsSize) {
    // PadX 0 marks a case in which nothing at all may be drawn, and CX 0 one in which no vias are
    // expected.
    const struct {
        const char* Name;
        long double E2, D2, OriginX, OriginY;
        bool SwapED;
        long double PadX, PadY;  // expected extents; 0: no pad
        int CX, CY;
    } Cases[] = {
        {"3.3 by 2.5", 3.3L, 2.5L, 0, 0, false, 3.3L, 2.5L, 3, 2},
        {"swapped", 2.5L, 3.3L, 0, 0, true, 3.3L, 2.5L, 3, 2},
        {"off the origin", 3.3L, 2.5L, 1.0L, -2.0L, false, 3.3L, 2.5L, 3, 2},
        {"one column", 1.5L, 3.0L, 0, 0, false, 1.5L, 3.0L, 0, 0},
        {"no E2tref", 0, 2.5L, 0, 0, false, 0, 0, 0, 0},
    };
    for (const auto& Case : Cases) {
        // The generator is reused across cases, so every case sets the pad size and origin again.
        SetPad(Case.E2, Case.D2);
        Generator.SetOriginX(Case.OriginX);
        Generator.SetOriginY(Case.OriginY);
        // Pad number 9, standard mode, SwapED as the case gives.
        const TDrawn Drawn = Draw(9, Case.SwapED, false);
        if (Case.PadX == 0) {
            EXPECT_EQ(Drawn.Count, 0u) << Case.Name;
            continue;
        }
        ASSERT_EQ(Drawn.Pads.size(), 1u) << Case.Name;
        const auto& Pad = Drawn.Pads[0];
        EXPECT_EQ(Pad->GetState_Name(), "9");
        EXPECT_EQ(Pad->GetState_TopShape(), host::eRectangular);
        EXPECT_EQ(Pad->GetState_V7Layer().ID, uint32_t{eV6_TopLayer});
        EXPECT_EQ(Pad->GetState_Rotation(), 0);
        EXPECT_EQ(Pad->GetState_HoleSize(), 0);
        EXPECT_EQ(Pad->GetState_TopXSize(), MillimetresToCoord(Case.PadX)) << Case.Name;
        EXPECT_EQ(Pad->GetState_TopYSize(), MillimetresToCoord(Case.PadY)) << Case.Name;
        EXPECT_EQ(Pad->GetState_XLocation(), MillimetresToCoord(Case.OriginX));
        EXPECT_EQ(Pad->GetState_Cache(), host::TV7_PadCache{}) << "no mask expansion in the standard mode";
        EXPECT_TRUE(Drawn.Fills.empty());
        // Standard mode places vias at a fixed 1.1 mm pitch around the origin: a 3.3 by 2.5 pad
        // gets 3 by 2 vias, while the 1.5 by 3.0 pad gets none.
        ExpectVias(Drawn,
                   Case.CX ? ViaGrid(Case.CX, Case.CY, 1.1L, 1.1L, Case.OriginX, Case.OriginY)
                           : std::vector<TPoint>{},
                   Case.Name);
    }
}

// Catches a thermal pad drawn for a package without one.
TEST_F(ThermalPadTest, NothingIsDrawnWithoutAThermalPad) {
    Generator.PackageDef()->ThermalPadExists = false;
    SetPad(3.3L, 2.5L);
    FD().X2_Paste = 1.0L;
    // Neither mode may draw anything, even with a paste window size set.
    for (const bool Definition : {false, true}) EXPECT_EQ(Draw(9, false, Definition).Count, 0u);
}

// ---- Definition mode ----

// Catches wrong derived via counts, pitches, window grid, paste expansion or pad orientation in
// the worked example, and a solder override written for the start value.
TEST_F(ThermalPadTest, DefinitionModeDerivesViasWindowsAndPasteExpansionForThePad) {
    // Worked example: a 3.3 by 2.5 pad in definition mode with no other field given.
    SetPad(3.3L, 2.5L);
    const TDrawn Drawn = Draw(17, false, true);
    ASSERT_EQ(Drawn.Pads.size(), 1u);
    const auto& Pad = Drawn.Pads[0];
    EXPECT_EQ(Pad->GetState_Name(), "17");
    // The pad is drawn 2.5 by 3.3 and turned 90 degrees, so after rotation it spans 3.3 across X.
    EXPECT_EQ(Pad->GetState_Rotation(), 90);
    EXPECT_EQ(Pad->GetState_TopXSize(), MillimetresToCoord(2.5L));
    EXPECT_EQ(Pad->GetState_TopYSize(), MillimetresToCoord(3.3L));
    // Derived grids: 3 by 3 vias at a 1.0 mm pitch, and 3 by 2 windows of 0.9 by 1.05 with a 0.2
    // mm gap.
    ExpectVias(Drawn, ViaGrid(3, 3, 1.0L, 1.0L), "derived vias");
    ExpectWindows(Drawn, WindowGrid(3, 2, 0.9L, 1.05L, 0.2L), "derived windows");
    EXPECT_NEAR(Drawn.Fills[0]->GetState_X1Location(), MillimetresToCoord(-1.55L), 1) << "grid 3.1 wide";
    EXPECT_NEAR(Drawn.Fills[0]->GetState_Y1Location(), MillimetresToCoord(1.15L), 1) << "grid 2.3 high";
    const host::TV7_PadCache Cache = Pad->GetState_Cache();
    // The paste expansion must be set by hand to -1.65, which is minus half of the 3.3 side.
    EXPECT_EQ(Cache.PasteMaskExpansion, MillimetresToCoord(-1.65L));
    EXPECT_EQ(Cache.PasteMaskExpansionValid, host::eCacheManual);
    EXPECT_EQ(Cache.SolderMaskExpansion, host::TV7_PadCache{}.SolderMaskExpansion);
    EXPECT_NE(Cache.SolderMaskExpansionValid, host::eCacheManual) << "40000.0 means no override";
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches window sizes, counts, gap or paste expansion wrongly taken from the record, errors not
// reported for a zero window side, and expansions set for a pad too small for windows.
TEST_F(ThermalPadTest, DefinitionModePasteWindowsFollowTheRecord) {
    // Solder and Paste are the X2Y2 expansions written to the record. ExpectedPaste is the paste
    // expansion the pad must carry, and Error is the one message expected, empty when none is.
    const struct {
        const char* Name;
        long double E2, D2, WX, WY, Gap, Solder, Paste;
        int32_t NE, ND;
        std::vector<std::vector<long double>> Windows;
        bool ExpansionsSet;
        long double ExpectedPaste;
        const char* Error;
    } Cases[] = {
        {"small pad, nothing given", 2.5L, 2.0L, 0, 0, 0, 0.1L, 0, 0, 0, {}, false, 0, ""},
        {"Y2_Paste 0",
         3.3L,
         2.5L,
         1.0L,
         0,
         0,
         0.1L,
         0,
         0,
         0,
         {},
         true,
         0,
         "Error: Invalid quantity 0 in field Y2_Paste"},
        {"X2_Paste 0",
         3.3L,
         2.5L,
         0,
         0.8L,
         0,
         0.1L,
         0.05L,
         0,
         0,
         {},
         true,
         0.05L,
         "Error: Invalid quantity 0 in field X2_Paste"},
        {"one given window",
         3.3L,
         2.5L,
         1.0L,
         0.8L,
         0,
         0.1L,
         0,
         0,
         0,
         {{-0.5L, 0.4L, 0.5L, -0.4L}},
         true,
         -1.65L,
         ""},
        {"given window kept paste",
         3.3L,
         2.5L,
         1.0L,
         0.8L,
         0,
         0.1L,
         -0.1L,
         0,
         0,
         {{-0.5L, 0.4L, 0.5L, -0.4L}},
         true,
         -0.1L,
         ""},
        {"given windows and gap", 3.3L, 2.5L, 1.0L, 0.8L, 0.3L, 0.1L, 0, 2, 1,
         WindowGrid(2, 1, 1.0L, 0.8L, 0.3L), true, -1.65L, ""},
        {"counts and gap", 3.3L, 2.5L, 0, 0, 0.3L, 0.1L, 0, 2, 2, WindowGrid(2, 2, 1.4L, 1.0L, 0.3L), true,
         -1.65L, ""},
        {"counts without gap", 3.3L, 2.5L, 0, 0, 0, 0.1L, 0, 2, 2, {}, true, 0, ""},
        {"a count below one", 3.3L, 2.5L, 0, 0, 0.3L, 0.1L, 0, -1, 2, {}, true, 0, ""},
        {"gap too large",
         3.3L,
         2.5L,
         0,
         0,
         2.0L,
         0.1L,
         0,
         3,
         3,
         {},
         true,
         0,
         "Error: The paste windows do not fit the thermal pad (fields Fill_Gap, FillCountE, FillCountD)"},
    };
    // Messages are cleared for each case so that each case counts only its own.
    for (const auto& Case : Cases) {
        Messages.Clear();
        SetPad(Case.E2, Case.D2);
        FD().X2_Paste = Case.WX;
        FD().Y2_Paste = Case.WY;
        FD().Fill_Gap = Case.Gap;
        FD().X2Y2_Solder = Case.Solder;
        FD().X2Y2_Paste = Case.Paste;
        FD().FillCountE = Case.NE;
        FD().FillCountD = Case.ND;
        const TDrawn Drawn = Draw(5, false, true);
        ASSERT_EQ(Drawn.Pads.size(), 1u) << Case.Name;
        ExpectWindows(Drawn, Case.Windows, Case.Name);
        const host::TV7_PadCache Cache = Drawn.Pads[0]->GetState_Cache();
        // When expansions are set, the solder expansion always equals the record's 0.1. The paste
        // expansion is kept if the record gives one, becomes -1.65 when windows are drawn, and is
        // 0 when none could be drawn. Only the small pad leaves the whole cache at its default.
        if (Case.ExpansionsSet) {
            EXPECT_EQ(Cache.SolderMaskExpansion, MillimetresToCoord(Case.Solder)) << Case.Name;
            EXPECT_EQ(Cache.PasteMaskExpansion, MillimetresToCoord(Case.ExpectedPaste)) << Case.Name;
        } else {
            EXPECT_EQ(Cache, host::TV7_PadCache{}) << Case.Name;
        }
        // An error must be the only message, with message ID 0 and exactly this text.
        if (*Case.Error) {
            ASSERT_EQ(Messages.MessageItemCount(), 1) << Case.Name;
            EXPECT_EQ(Messages.GetMessageItem(0)->MessageStr(), Case.Error);
            EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 0);
        } else {
            EXPECT_EQ(Messages.MessageItemCount(), 0) << Case.Name;
        }
    }
}

// Catches given via counts or pitches not used, SwapED not exchanging counts, pitches and window
// counts, and a pitch of 0 not replaced by 1.
TEST_F(ThermalPadTest, DefinitionModeTakesViaAndWindowCountsFromTheRecordAndSwapsThem) {
    // ViaE, ViaD, PitchE and PitchD go into the record. CX, CY, PX and PY are the via grid
    // expected, and NX and NY the window counts. Rows 3 and 4 expect a count of 0 or -1 to give
    // the derived 3 columns, and pitches of 0 and -1 both to give 1.0.
    const struct {
        const char* Name;
        bool SwapED;
        int32_t ViaE, ViaD;
        long double PitchE, PitchD;
        int CX, CY;
        long double PX, PY;
        int NX, NY;
    } Cases[] = {
        {"given", false, 2, 4, 1.2L, 0.8L, 2, 4, 1.2L, 0.8L, 3, 1},
        {"swapped", true, 2, 4, 1.2L, 0.8L, 4, 2, 0.8L, 1.2L, 1, 3},
        {"pitch 0, count derived", false, 0, 2, 0, -1, 3, 2, 1.0L, 1.0L, 3, 1},
        {"count below 0 derived as 0 is", false, -1, 2, 0, -1, 3, 2, 1.0L, 1.0L, 3, 1},
    };
    for (const auto& Case : Cases) {
        SetPad(Case.SwapED ? 2.5L : 3.3L, Case.SwapED ? 3.3L : 2.5L);  // 3.3 across X in every case
        FD().ViaCountE = Case.ViaE;
        FD().ViaCountD = Case.ViaD;
        FD().ViaPitchE = Case.PitchE;
        FD().ViaPitchD = Case.PitchD;
        // Window counts 3 and 1 with a 0.2 mm gap in every case; SwapED must turn them into 1 and
        // 3.
        FD().FillCountE = 3;
        FD().FillCountD = 1;
        FD().Fill_Gap = 0.2L;
        const TDrawn Drawn = Draw(5, Case.SwapED, true);
        ExpectVias(Drawn, ViaGrid(Case.CX, Case.CY, Case.PX, Case.PY), Case.Name);
        // Expected window width from the count: with gap 0.2 and NX 3, WX is (3.3 - 0.6) / 3 =
        // 0.9, so windows and gaps together span 3.1, which is 0.2 less than the pad.
        const long double WX = (3.3L + 0.2L - 0.2L - Case.NX * 0.2L) / Case.NX;
        const long double WY = (2.5L + 0.2L - 0.2L - Case.NY * 0.2L) / Case.NY;
        ExpectWindows(Drawn, WindowGrid(Case.NX, Case.NY, WX, WY, 0.2L), Case.Name);
    }
}

// Catches a via grid so fine that drawing it would not end.
TEST_F(ThermalPadTest, AViaGridBeyondReasonIsRefusedNamingItsFields) {
    SetPad(3.3L, 2.5L);
    // A pitch of 1e-6 mm across a 3.3 mm pad must make drawing throw out_of_range naming the field
    // instead of drawing.
    FD().ViaPitchE = 1e-6L;
    try {
        Draw(5, false, true);
        // Reached only if Draw returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& E) {
        EXPECT_NE(std::string(E.what()).find("ViaPitchE"), std::string::npos) << E.what();
    }
}

}  // namespace
}  // namespace tessaly
