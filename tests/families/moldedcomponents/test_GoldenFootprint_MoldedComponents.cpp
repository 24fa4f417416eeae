#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/moldedcomponents/FootprintGenerator_MoldedComponents.h"
#include "families/moldedcomponents/GeneratorController_MoldedComponents.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/TwoTerminalDrawing.h"

namespace tessaly {
namespace {

using hostimpl::testing::FileBytes;
using test::cCoordTolerance;
using test::ExpectAt;
using test::ExpectExtent;
using test::ExpectMatchesGolden;
using test::ExpectTrack;
using test::ExtentOf;
using test::MM;
using test::TDrawing;

class MoldedDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_MoldedComponents> {
protected:
    MoldedDrawingTest() : TGeneratorDrawingTest("Molded") {}
};

// Catches lands out of place, an outline that is not the body's, a dot off its place or of the wrong
// size, a band at the wrong end, and a body off the centre: the default part with pin 1 marked.
TEST_F(MoldedDrawingTest, DefaultPartWithPolarityIsDrawnAsComputed) {
    Fp().Polarity = "1";
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 1.225L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -0.6L, 1e-12L);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2"}));
    ExpectAt(D.Pads.at("1"), 0.0L, -0.6L);
    ExpectAt(D.Pads.at("2"), 2.45L, -0.6L);
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.XSize, 1.2L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 1.95L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
    }

    // The 3.4 x 1.8 outline round the body: too little room beside the lands for end stubs.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectTrack(Silk[0], -0.475L, 0.3L, 2.925L, 0.3L);
    ExpectTrack(Silk[1], -0.475L, -1.5L, 2.925L, -1.5L);
    // The small dot (A 3.4 is below 3.4001), beside the outline's pin-1 end.
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], -0.875L, 0.3L);
    EXPECT_NEAR(D.Arcs[0].Radius, 0.05L, cCoordTolerance);
    EXPECT_NEAR(D.Arcs[0].Width, 0.1L, cCoordTolerance);

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), -1.225L, -1.75L, 3.675L, 0.55L);
    ExpectExtent(ExtentOf({Courtyard.begin() + 4, Courtyard.end()}), 0.725L, -1.1L, 1.725L, -0.1L);
    ASSERT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    ASSERT_EQ(D.Fills.size(), 1u);
    EXPECT_EQ(D.Fills[0].Layer, ToV7Layer(eV6_Mechanical13));
    EXPECT_NEAR(std::min(D.Fills[0].X1, D.Fills[0].X2), -0.475L, cCoordTolerance);
    EXPECT_NEAR(std::max(D.Fills[0].X1, D.Fills[0].X2), -0.475L + 0.1345L * 3.4L, cCoordTolerance);
    EXPECT_NEAR(std::max(D.Fills[0].Y1, D.Fills[0].Y2), 0.3L, cCoordTolerance);
    EXPECT_NEAR(std::min(D.Fills[0].Y1, D.Fills[0].Y2), -1.5L, cCoordTolerance);

    ASSERT_EQ(D.Bodies.size(), 1u);
    ExpectExtent(ExtentOf(D.Bodies[0]), -0.475L, -1.5L, 2.925L, 0.3L);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 1.8L, cCoordTolerance);
    EXPECT_EQ(D.Primitives, 2u + 2 + 1 + 6 + 4 + 1 + 1);
}

// Catches end stubs missing where there is room, the normal dot not used on a large part, a dot or
// band at pin 1 for pin 2, and a cross larger than a small part.
TEST_F(MoldedDrawingTest, LargePartStubsAndPin2) {
    // Case D: A 7.6, so the normal dot; X 2.45, R2 4.6.
    Pkg().Lmin = 7.0L;
    Pkg().Lmax = 7.6L;
    Pkg().Wmin = 4.0L;
    Pkg().Wmax = 4.6L;
    Pkg().Tmin = 0.9L;
    Pkg().Tmax = 1.5L;
    Pkg().TWmin = 2.3L;
    Pkg().TWmax = 2.5L;
    Pkg().Amax = 3.1L;
    Fp().Polarity = "2";
    Generator->CalculateEverything();
    ASSERT_NEAR(Fp().Xmax, 2.45L, 1e-12L);
    ASSERT_NEAR(Fp().Cref, 6.15L, 1e-12L);
    const TDrawing D = Draw();
    const long double OX = 3.075L, OY = -1.225L;
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 6u);
    // Stubs from the outline's corners to 0.3 + 0.1 above and below the lands.
    ExpectTrack(Silk[2], OX - 3.8L, OY + 2.3L, OX - 3.8L, 0.4L);
    ExpectTrack(Silk[5], OX + 3.8L, OY - 2.3L, OX + 3.8L, -2.45L - 0.4L);
    ASSERT_EQ(D.Arcs.size(), 1u);
    EXPECT_NEAR(D.Arcs[0].Radius, 0.125L, cCoordTolerance);
    // Beyond the outline's pin-2 end, level with the lands' upper edge plus the clearance.
    ExpectAt(D.Arcs[0], OX + 3.8L + 0.1L + 0.3L + 0.25L, 0.3L + 0.25L);
    ASSERT_EQ(D.Fills.size(), 1u);
    EXPECT_NEAR(std::max(D.Fills[0].X1, D.Fills[0].X2), OX + 3.8L, cCoordTolerance);

    // A part under 1 mm: the cross shrinks to its shorter side.
    Fp().AssemblyGiven = true;
    Fp().Aref = 0.8L;
    Fp().Bref = 0.9L;
    const auto Courtyard = Draw().TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[4].X2 - Courtyard[4].X1, 0.8L, cCoordTolerance);
}

// Catches a dot or band drawn without a polarity pin, and lines drawn without an outline.
TEST_F(MoldedDrawingTest, NoOutlineAndNoPolarity) {
    Generator->CalculateEverything();
    Fp().R1ref = 0.001L;
    TDrawing D = Draw();
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    EXPECT_TRUE(D.Arcs.empty());
    EXPECT_TRUE(D.Fills.empty());
    // Pin 1 without an outline: the small dot 0.3 above the lands and 0.1 inside land 1's end.
    Fp().Polarity = "1";
    D = Draw();
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], -0.975L + 0.1L, 0.3L);
}

// ---- Golden file: the whole default footprint in a new library ----

// Catches any change in the complete default molded part as saved to its library file.
TEST_F(MoldedDrawingTest, DefaultMoldedMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    const std::string Path = Folder.File("molded_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/moldedcomponents_default.PcbLib");
}

// ---- Rows and the footprints they make ----

// Catches a pair whose bound the chain reads beside its tolerance (the lead width) taken when it is
// no range, the body width, drawn to Wmax, made when turned round, a row without height not drawn
// flat, and lands that overlap, or a body of no width, told by anything but the row's columns that
// made them.
TEST_F(MoldedDrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"PackageType", "C"}, {"PolarityPin", "1"}, {"Lmin", "3.0"},
        {"Lmax", "3.4"},       {"Wmin", "1.4"},      {"Wmax", "1.8"},      {"Tmin", "0.5"},
        {"Tmax", "1.1"},       {"TWmin", "1.1"},     {"TWmax", "1.3"},     {"Amax", "1.8"}};
    test::ExpectRowCases<TGeneratorController_MoldedComponents>(
        Library, Row,
        {{"the example", {}, "", test::BodiesBetween(1, 0, 1.8L)},
         {"TW turned round",
          {{"TWmin", "1.3"}, {"TWmax", "1.1"}},
          "Invalid range in fields TWmin and TWmax: the minimum 1.3 is above the maximum 1.1",
          nullptr},
         {"T maximum below 0",
          {{"Tmax", "-1"}},
          "Invalid quantity -1 in field Tmax: a length cannot be negative",
          nullptr},
         {"W turned round",
          {{"Wmin", "1.9"}},
          "Invalid range in fields Wmin and Wmax: the minimum 1.9 is above the maximum 1.8",
          nullptr},
         {"no body width",
          {{"Wmin", "0"}, {"Wmax", "0"}},
          "its 3D body has an outline of no width, 0.00 (columns Wmax)",
          nullptr},
         {"L from 0: the lands overlap",
          {{"Lmin", "0"}},
          "its lands \"1\" and \"2\" overlap on the top layer (columns Lmin, Lmax, Tmin, Tmax)",
          nullptr},
         {"no height", {{"Amax", "0"}}, "", test::BodiesBetween(1, 0, 0)}});
}

}  // namespace
}  // namespace tessaly
