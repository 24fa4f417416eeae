#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/soic/FootprintGenerator_SOIC.h"
#include "families/sop/FootprintGenerator_SOP.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using hostimpl::testing::FileBytes;
using test::cCoordTolerance;
using test::ExpectAt;
using test::ExpectMatchesGolden;
using test::Inspect;
using test::MM;
using test::TDrawing;
using test::TPadSeen;

// ---- The substitute host with its PCB server ----

class SOICDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SOIC> {
protected:
    SOICDrawingTest() : TGeneratorDrawingTest("SOIC") {}

    // The package as the batch controller leaves it: the pattern's pin count and pitch copied.
    void SetPackage(int32_t Pins, long double Pitch) {
        Generator->PackageDef()->Nref = Pins;
        Generator->PackageDef()->Pitch = Pitch;
        Generator->FootprintDef()->Nref = Pins;
        Generator->FootprintDef()->Pref = Pitch;
    }
};

// Catches pads out of place or of the wrong size, marks drawn at the wrong corner, outlines off
// centre or on the wrong layer, and a missing body: the default package, drawn as computed.
TEST_F(SOICDrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 4.75L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -4.445L, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 16u);
    for (int Pin = 1; Pin <= 8; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 0.0L, -(Pin - 1) * 1.27L);
    for (int Pin = 9; Pin <= 16; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 9.5L, -(16 - Pin) * 1.27L);
    const TPadSeen& Pad1 = D.Pads.at("1");
    EXPECT_NEAR(Pad1.XSize, 0.6L, cCoordTolerance);
    EXPECT_NEAR(Pad1.YSize, 1.9L, cCoordTolerance);
    EXPECT_EQ(Pad1.Rotation, 90);
    EXPECT_EQ(Pad1.Layer, ToV7Layer(eV6_TopLayer));
    EXPECT_EQ(Pad1.Shape, host::eRounded);

    // Silkscreen: four sides, the dot above pad 1, the marker in the top-left inside corner.
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u);
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectAt(Silk[0], 0.0L, 0.85L);
    EXPECT_NEAR(Silk[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(Silk[0].Width, 0.25L, cCoordTolerance);
    ExpectAt(Silk[1], 2.35L, -0.195L);
    EXPECT_NEAR(Silk[1].Radius, 0.3L, cCoordTolerance);
    EXPECT_NEAR(Silk[1].Width, 0.6L, cCoordTolerance);

    // Courtyard rectangle and its centre cross.
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[0].X1, -1.175L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[0].Y1, 1.055L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[1].X1, 10.675L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[0].Y2, -9.945L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[0].Width, 0.05L, cCoordTolerance);

    // Assembly rectangle with its marker.
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    const auto Assembly = D.ArcsOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 1u);
    ExpectAt(Assembly[0], 1.85L, -0.095L);
    EXPECT_NEAR(Assembly[0].Radius, 0.5L, cCoordTolerance);

    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_NEAR(MM(D.Bodies[0]->GetStandoffHeight()), 0.1L, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 2.65L, cCoordTolerance);
    EXPECT_EQ(D.Primitives, 16u + 4 + 2 + 6 + 4 + 1 + 1);
}

// Catches absent pins that shift the numbering of the others or that take the thermal pad's number.
TEST_F(SOICDrawingTest, AbsentPinsLeaveGapsAndKeepTheNumbering) {
    SetPackage(8, 1.27L);
    Generator->PackageDef()->ThermalPadExists = true;
    Generator->PackageDef()->E2max = 2.0L;
    Generator->PackageDef()->D2max = 3.0L;
    Generator->SetAbsentPinsText("3,6");
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    const long double C = Generator->FootprintDef()->Cref;
    EXPECT_EQ(D.Pads.size(), 7u);
    EXPECT_EQ(D.Pads.count("3"), 0u);
    EXPECT_EQ(D.Pads.count("6"), 0u);
    ExpectAt(D.Pads.at("4"), 0.0L, -3 * 1.27L);
    ExpectAt(D.Pads.at("8"), C, 0.0L);
    ExpectAt(D.Pads.at("5"), C, -3 * 1.27L);
    ExpectAt(D.Pads.at("9"), C / 2, -1.5L * 1.27L);
    EXPECT_NEAR(D.Pads.at("9").XSize, 2.0L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("9").YSize, 3.0L, cCoordTolerance);
}

// Catches an odd pin count refused, or drawn with its extra pad in the first row or centred on the
// longer row: 7 pins stand 3 + 4, the centre taken from the first row.
TEST_F(SOICDrawingTest, SevenPinsStandThreeAndFourCentredOnTheFirstRow) {
    SetPackage(7, 1.27L);
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused());
    const TDrawing D = Draw();
    const long double C = Generator->FootprintDef()->Cref;
    EXPECT_EQ(D.Pads.size(), 7u);
    ExpectAt(D.Pads.at("1"), 0.0L, 0.0L);
    ExpectAt(D.Pads.at("3"), 0.0L, -2 * 1.27L);
    ExpectAt(D.Pads.at("7"), C, 0.0L);
    ExpectAt(D.Pads.at("4"), C, -3 * 1.27L);
    EXPECT_NEAR(Generator->OriginX(), C / 2, cCoordTolerance);
    EXPECT_NEAR(Generator->OriginY(), -1.27L, cCoordTolerance);
}

// Catches pin-1 marks that stay at pad position 1 when the pin order moves pin 1 elsewhere.
TEST_F(SOICDrawingTest, PinOneAtTheEndOfTheFirstRowMovesBothMarks) {
    SetPackage(8, 1.27L);
    std::string Error;
    ASSERT_TRUE(Generator->FootprintDef()->SetPinOrder("2,3,4,1,5,6,7,8", 8, Error)) << Error;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    const auto& Fp = *Generator->FootprintDef();
    ExpectAt(D.Pads.at("1"), 0.0L, -3 * 1.27L);
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    // Below pad position 4: gap 0.3 + radius 0.125 + half width 0.125.
    ExpectAt(Silk[0], 0.0L, -3 * 1.27L - Fp.Xmax / 2 - 0.55L);
    // Bottom-left inside corner of the silkscreen outline.
    const long double Left = Fp.Cref / 2 - Fp.R1ref / 2;
    const long double Bottom = -1.5L * 1.27L - Fp.R2ref / 2;
    const long double Inset = 0.1L + 0.3L + Silk[1].Radius + Silk[1].Width / 2;
    ExpectAt(Silk[1], Left + Inset, Bottom + Inset);
}

// Catches silkscreen drawn across a wide thermal land, and the trimmed-land warning not reported.
TEST_F(SOICDrawingTest, WideThermalPadRemovesSilkscreenSidesAndMarker) {
    Generator->PackageDef()->ThermalPadExists = true;
    Generator->PackageDef()->E2max = 7.5L;
    Generator->PackageDef()->D2max = 8.0L;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    // E2t 7.0 >= R1 - 0.8: no long sides; D2t 8.0 < R2 - 0.8: short sides stay; both within 3.8 of
    // the outline: no marker, only the dot.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    EXPECT_NEAR(Silk[0].Y1, Silk[0].Y2, cCoordTolerance);
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
    EXPECT_NEAR(D.Pads.at("17").XSize, 7.0L, cCoordTolerance);
    ASSERT_GT(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Messages.GetLastMessage(), "Warning: Peripheral pad is trimmed to maintain pads clearance");
}

// Catches refused input written as a footprint all the same, or left half-drawn in the library.
TEST_F(SOICDrawingTest, RefusedInputWritesNoFootprint) {
    Generator->PackageDef()->Pitch = 0;
    Generator->FootprintDef()->Pref = 0;
    ExpectRefusedInputWritesNoFootprint();
    // The pitch refused by the chain, and again by the drawing, is one message.
    EXPECT_EQ(
        test::MessageTexts(Messages),
        std::vector<std::string>{"Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted"});
}

// Catches a pattern read from the store that was never calculated and cannot be drawn (no pads).
TEST_F(SOICDrawingTest, UncalculatedPatternWithoutPadsIsRefused) {
    Generator->FootprintDef()->Nref = 0;
    auto Component = GetPcbServer()->CreatePCBLibComp();
    EXPECT_THROW(Generator->GenerateFootprintInPcbLibComponent(Component), EFootprintOutputError);
    EXPECT_EQ(Inspect(Component).Primitives, 0u);
    GetPcbServer()->DestroyPCBLibComp(Component);
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted");
}

// ---- Golden files: whole footprints in a new library ----

// Catches any change in the complete default SOIC-16 as saved to its library file.
TEST_F(SOICDrawingTest, DefaultSOICMatchesTheGoldenFile) { ExpectCalculatedMatchesGolden("soic_default"); }

// Catches any change in a complete thin-shrink SOP with an exposed pad as saved to its library.
TEST_F(SOICDrawingTest, ExposedPadTSSOPMatchesTheGoldenFile) {
    TFootprintGenerator_SOP Sop("SOP", {}, nullptr, false, eStoreMode_Batch);
    Sop.SetMessageManager(&Messages);
    auto& P = *Sop.PackageDef();
    auto& F = *Sop.FootprintDef();
    // A 20-lead 0.65 mm thin package, 6.5 by 4.4 mm body, 3.0 by 4.2 mm exposed pad.
    P.Hmin = 6.2L;
    P.Hmax = 6.6L;
    P.Emin = 4.3L;
    P.Emax = 4.5L;
    P.Dmin = 6.4L;
    P.Dmax = 6.6L;
    P.Lmin = 0.45L;
    P.Lmax = 0.75L;
    P.Bmin = 0.19L;
    P.Bmax = 0.3L;
    P.E2min = 2.6L;
    P.E2max = 3.0L;
    P.D2min = 3.8L;
    P.D2max = 4.2L;
    P.Amax = 1.2L;
    P.A1min = 0.05L;
    P.Nref = 20;
    P.Pitch = 0.65L;
    P.ThermalPadExists = true;
    F.Nref = 20;
    F.Pref = 0.65L;
    F.SetMaxHeight(1.2L);
    Sop.CalculateEverything();
    ASSERT_EQ(Sop.Footprint(), "TSOP65P640X120_HS-21N");
    const std::string Path = Folder.File("tsop_exposed_pad.PcbLib");
    GenerateFootprintInNewPcbLib(Sop, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/tsop_exposed_pad.PcbLib");
}

}  // namespace
}  // namespace tessaly
