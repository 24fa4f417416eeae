#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/son/FootprintGenerator_SON.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using host::HostRef;
using test::cCoordTolerance;
using test::DrawInFreeComponent;
using test::ExpectAt;
using test::ExpectTrack;
using test::MM;
using test::TDrawing;

// The paste fills, vias and pad mask settings of a drawing, which the probe does not read.
struct TPasteSeen {
    std::vector<HostRef<host::IPCB_Fill>> Fills;
    std::vector<host::TV7_PadCache> PadCaches;  // in creation order
    size_t Vias = 0;
};

class SONDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SON> {
protected:
    SONDrawingTest() : TGeneratorDrawingTest("SON") {}

    void SetPins(int32_t Count, long double Pitch) {
        Pkg().PinCount = Count;
        Pkg().Pitch = Fp().Pref = Pitch;
        Fp().SetMaxHeight(Pkg().Amax);
    }

    // The first worked example: a 3 mm square SON-8 at 0.65 with a 1.6 x 2.4 mm thermal pad (land
    // 1.49 x 2.4, pads 0.3 x 0.9 at C 2.79, outlines 3.4 and 3.1).
    void SetSON8() {
        Pkg().Emin = Pkg().Dmin = 2.9L;
        Pkg().Emax = Pkg().Dmax = 3.1L;
        Pkg().Lmin = 0.3L;
        Pkg().Lmax = 0.5L;
        Pkg().Bmin = 0.25L;
        Pkg().Bmax = 0.35L;
        Pkg().Amax = 0.8L;
        Pkg().A1min = 0;
        Pkg().E2min = 1.5L;
        Pkg().E2max = 1.7L;
        Pkg().D2min = 2.3L;
        Pkg().D2max = 2.5L;
        Pkg().ThermalPadExists = true;
        SetPins(8, 0.65L);
    }

    // A 6 by 5 mm power SON-8 (the second worked example): a thermal land of 3.4 x 4.0 with paste
    // windows and vias.
    void SetPowerSON8() {
        Pkg().Emin = 5.9L;
        Pkg().Emax = 6.1L;
        Pkg().Dmin = 4.9L;
        Pkg().Dmax = 5.1L;
        Pkg().Lmin = 0.5L;
        Pkg().Lmax = 0.75L;
        Pkg().Bmin = 0.35L;
        Pkg().Bmax = 0.5L;
        Pkg().Amax = 1.0L;
        Pkg().A1min = 0;
        Pkg().E2min = 3.3L;
        Pkg().E2max = 3.5L;
        Pkg().D2min = 3.9L;
        Pkg().D2max = 4.1L;
        Pkg().ThermalPadExists = true;
        SetPins(8, 1.27L);
    }

    TDrawing Draw() {
        Generator->CalculateEverything();
        EXPECT_FALSE(Generator->CalculationRefused())
            << ::testing::PrintToString(test::MessageTexts(Messages));
        return DrawInFreeComponent(*Generator);
    }

    TPasteSeen DrawPaste() {
        Generator->CalculateEverything();
        auto Server = GetPcbServer();
        auto Component = Server->CreatePCBLibComp();
        Generator->GenerateFootprintInPcbLibComponent(Component);
        TPasteSeen Seen;
        auto Iterator = Component->GroupIterator_Create();
        for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) {
            if (auto Fill = P.As<host::IPCB_Fill>()) Seen.Fills.push_back(Fill);
            if (auto Pad = P.As<host::IPCB_Pad>()) Seen.PadCaches.push_back(Pad->GetState_Cache());
            if (P.As<host::IPCB_Via>()) ++Seen.Vias;
        }
        Component->GroupIterator_Destroy(Iterator);
        Server->DestroyPCBLibComp(Component);
        return Seen;
    }

    static void ExpectFill(const HostRef<host::IPCB_Fill>& Fill, long double CX, long double CY,
                           long double Across, long double Along) {
        EXPECT_NEAR(MM(Fill->GetState_X1Location()), CX - Across / 2, cCoordTolerance);
        EXPECT_NEAR(MM(Fill->GetState_X2Location()), CX + Across / 2, cCoordTolerance);
        EXPECT_NEAR(MM(Fill->GetState_Y1Location()), CY + Along / 2, cCoordTolerance);
        EXPECT_NEAR(MM(Fill->GetState_Y2Location()), CY - Along / 2, cCoordTolerance);
        EXPECT_EQ(Fill->GetState_V7Layer(), ToV7Layer(eV6_TopPaste));
    }
};

// Catches pads numbered the wrong way round a row, lying the wrong way, or off their pitch; a thermal
// pad away from the middle or not last; silkscreen ends that reach the pads or edges that cross the
// thermal pad; a pin-1 dot or mark away from pin 1: the first worked example, drawn.
TEST_F(SONDrawingTest, WorkedExampleRunsDownTheFirstRowAndUpTheSecond) {
    SetSON8();
    const TDrawing D = Draw();
    const long double P = 0.65L, C = 2.79L;
    const long double OX = C / 2, OY = -1.5L * P;
    EXPECT_NEAR(Generator->OriginX(), OX, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), OY, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 9u);
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "4", "8", "7", "6", "5", "9"}));
    for (int I = 1; I <= 4; ++I) {
        ExpectAt(D.Pads.at(std::to_string(I)), 0, -(I - 1) * P);
        ExpectAt(D.Pads.at(std::to_string(9 - I)), C, -(I - 1) * P);  // 8 faces 1
    }
    const auto& Pad1 = D.Pads.at("1");
    EXPECT_NEAR(Pad1.XSize, 0.3L, cCoordTolerance);
    EXPECT_NEAR(Pad1.YSize, 0.9L, cCoordTolerance);
    EXPECT_EQ(Pad1.Rotation, 90);
    EXPECT_EQ(Pad1.Shape, host::eRectangular);
    // The thermal pad is given along by across and turned: 1.49 across the rows, 2.4 along them.
    ExpectAt(D.Pads.at("9"), OX, OY);
    EXPECT_NEAR(D.Pads.at("9").XSize, 2.4L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("9").YSize, 1.49L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("9").Rotation, 90);

    // Silkscreen 3.4 square: ends of 1.7 - 0.15 - 0.975 - 0.1 - 0.3 = 0.175, then the long edges
    // open over the thermal pad, K = (3.4 - 1.89 - 0.2) / 2 = 0.655 from each corner.
    const long double SL = OX - 1.7L, SR = OX + 1.7L, ST = OY + 1.7L, SB = OY - 1.7L;
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 8u);
    ExpectTrack(Silk[0], SL, ST, SL, ST - 0.175L);
    ExpectTrack(Silk[1], SL, SB, SL, SB + 0.175L);
    ExpectTrack(Silk[2], SR, ST, SR, ST - 0.175L);
    ExpectTrack(Silk[3], SR, SB, SR, SB + 0.175L);
    ExpectTrack(Silk[4], SL, ST, SL + 0.655L, ST);
    ExpectTrack(Silk[5], SR, ST, SR - 0.655L, ST);
    ExpectTrack(Silk[6], SL, SB, SL + 0.655L, SB);
    ExpectTrack(Silk[7], SR, SB, SR - 0.655L, SB);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);
    // The small dot left of the top-left corner.
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], SL - 0.1L - 0.3L, ST);
    EXPECT_NEAR(Dots[0].Radius, 0.05L, cCoordTolerance);

    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);  // courtyard 4.21 x 3.6 and its cross
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    const auto Marks = D.ArcsOn(eV6_Mechanical13);
    ASSERT_EQ(Marks.size(), 1u);  // radius 0.5, inset 0.05 + 0.3 + 0.5 + 0.05
    ExpectAt(Marks[0], OX - 1.55L + 0.9L, OY + 1.55L - 0.9L);
    EXPECT_NEAR(Marks[0].Radius, 0.5L, cCoordTolerance);
    EXPECT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches an odd count refused, or drawn with its extra terminal in the first row: 9 pins stand
// 4 + 5, pin 9 facing pin 1 and pin 5 one pitch beyond pin 4's row end.
TEST_F(SONDrawingTest, NinePinsStandFourAndFive) {
    SetSON8();
    SetPins(9, 0.65L);
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused()) << ::testing::PrintToString(test::MessageTexts(Messages));
    const TDrawing D = DrawInFreeComponent(*Generator);
    for (int Pin = 1; Pin <= 9; ++Pin) EXPECT_EQ(D.Pads.count(std::to_string(Pin)), 1u) << Pin;
    ExpectAt(D.Pads.at("4"), 0, -3 * 0.65L);
    ExpectAt(D.Pads.at("9"), Fp().Cref, 0);
    ExpectAt(D.Pads.at("5"), Fp().Cref, -4 * 0.65L);
    EXPECT_NEAR(Generator->OriginY(), -1.5L * 0.65L, cCoordTolerance);
}

// Catches an absent pin that moves the others or renames the thermal pad, and the pin-1 marks not
// following a pin order that puts pin 1 at the bottom of the first row.
TEST_F(SONDrawingTest, AbsentPinsAndPinOrder) {
    SetSON8();
    Fp().AbsentPins() = {"3"};
    TDrawing D = Draw();
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "4", "8", "7", "6", "5", "9"}));
    ExpectAt(D.Pads.at("4"), 0, -3 * 0.65L);

    Fp().AbsentPins().clear();
    std::string Error;
    ASSERT_TRUE(Fp().SetPinOrder("4,3,2,1,8,7,6,5", 8, Error)) << Error;
    D = Draw();
    ExpectAt(D.Pads.at("1"), 0, -3 * 0.65L);
    const long double OX = Generator->OriginX(), OY = Generator->OriginY();
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], OX - 1.7L - 0.4L, OY - 1.7L);  // the bottom-left corner
    const auto Marks = D.ArcsOn(eV6_Mechanical13);
    ASSERT_EQ(Marks.size(), 1u);
    ExpectAt(Marks[0], OX - 1.55L + 0.9L, OY - 1.55L + 0.9L);
}

// Catches silkscreen drawn for a body too short for an outline, and a dot that is not off the outer
// top corner of pad 1 then.
TEST_F(SONDrawingTest, WithoutOutlineTheDotSitsOffPadOne) {
    SetSON8();
    Fp().SilkscreenGiven = true;
    Fp().R1ref = Fp().R2ref = 0;
    const TDrawing D = Draw();
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    const long double Q = 0.3L / std::sqrt(2.0L);
    ExpectAt(Dots[0], -0.45L - Q, 0.15L + Q);
}

// Catches a row pad's paste window given the wrong way round or not replacing the pad's own paste
// opening, and the thermal pad's windows and vias not taken from the calculation.
TEST_F(SONDrawingTest, PasteWindowsOnRowPadsAndThermalPad) {
    SetPowerSON8();
    Fp().X_Paste = 0.25L;
    Fp().Y_Paste = 0.6L;
    const TPasteSeen Seen = DrawPaste();
    ASSERT_EQ(Seen.PadCaches.size(), 9u);
    ASSERT_EQ(Seen.Fills.size(), 8u + 9u);
    // Pad 1 at (0, 0) and its window right after it: 0.6 across, 0.25 along.
    ExpectFill(Seen.Fills[0], 0, 0, 0.6L, 0.25L);
    EXPECT_EQ(Seen.PadCaches[0].PasteMaskExpansion, MillimetresToCoord(-0.45L / 2));
    EXPECT_EQ(Seen.PadCaches[0].PasteMaskExpansionValid, host::eCacheManual);
    EXPECT_NE(Seen.PadCaches[0].SolderMaskExpansionValid, host::eCacheManual) << "40000 is no override";
    // 3 x 3 windows of 0.93 x 1.13 with gaps of 0.2 on the 3.4 x 4.0 land; the land's own opening gone.
    const long double OX = Generator->OriginX(), OY = Generator->OriginY();
    ExpectFill(Seen.Fills[8], OX - 0.93L - 0.2L, OY + 1.13L + 0.2L, 0.93L, 1.13L);
    EXPECT_EQ(Seen.PadCaches[8].PasteMaskExpansion, MillimetresToCoord(-1.7L));
    // Vias at 1.0: 3 across (3.4 + 0.5), 4 along (4.0 + 0.5).
    EXPECT_EQ(Seen.Vias, 12u);
}

// Catches any change in the complete default SON as saved to its library file: the stored
// defaults, a 16-pin 7.5 x 10.3 mm package at 1.27 without a thermal pad.
TEST_F(SONDrawingTest, DefaultMatchesTheGoldenFile) {
    Generator->FootprintDef()->SetMaxHeight(Pkg().Amax);
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused()) << ::testing::PrintToString(test::MessageTexts(Messages));
    ASSERT_EQ(Generator->Footprint(), "SON127P750X265-16N");
    ExpectWrittenMatchesGolden("son_default");
}

// Catches any change in the thermal pad with its paste windows and vias as saved: the second worked
// example.
TEST_F(SONDrawingTest, PowerPackageMatchesTheGoldenFile) {
    SetPowerSON8();
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SON127P600X100_HS-9N");
    ExpectWrittenMatchesGolden("son_power");
}

}  // namespace
}  // namespace tessaly
