#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/host/HostUtil.h"
#include "families/precisionwirewound/FootprintGenerator_PrecisionWireWound.h"
#include "families/precisionwirewound/GeneratorController_PrecisionWireWound.h"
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

class WireWoundDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_PrecisionWireWound> {
protected:
    WireWoundDrawingTest() : TGeneratorDrawingTest("PrecisionWireWound") {}

    // The worked example's long body: C 3.5, X 3.35, Y 1.9, outline 4.2 x 4.0.
    void LongBody() {
        Pkg().Lmin = 3.8L;
        Pkg().Lmax = 4.2L;
        Pkg().Wmin = 3.6L;
        Pkg().Wmax = 4.0L;
        Pkg().Tmin = 0.5L;
        Pkg().Tmax = 0.9L;
        Pkg().TWmin = 3.0L;
        Pkg().TWmax = 3.45L;
        Pkg().Amax = 3.0L;
        Generator->CalculateEverything();
    }
};

// Catches lands out of place, silkscreen where the lands leave no room, and the polarity bar or
// strip at the wrong end: the defaults with pin 1 marked.
TEST_F(WireWoundDrawingTest, DefaultsWithThePolarityBar) {
    Fp().Polarity = "1";
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 1.15L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -1.05L, 1e-12L);
    ExpectAt(D.Pads.at("1"), 0.0L, -1.05L);
    ExpectAt(D.Pads.at("2"), 2.3L, -1.05L);
    EXPECT_NEAR(D.Pads.at("2").XSize, 2.1L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("2").YSize, 1.7L, cCoordTolerance);
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 1u);
    ExpectTrack(Silk[0], -1.15L, -0.1L, -1.15L, -2.0L);
    EXPECT_TRUE(D.Arcs.empty());
    ASSERT_EQ(D.Fills.size(), 1u);
    EXPECT_NEAR(std::min(D.Fills[0].X1, D.Fills[0].X2), 1.15L - 1.4L, cCoordTolerance);
    EXPECT_NEAR(std::max(D.Fills[0].X1, D.Fills[0].X2), 1.15L - 1.4L + 0.1345L * 2.8L, cCoordTolerance);
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), 1.15L - 2.225L, -1.05L - 1.55L,
                 1.15L + 2.225L, -1.05L + 1.55L);
    ASSERT_EQ(D.Bodies.size(), 1u);
    ExpectExtent(ExtentOf(D.Bodies[0]), 1.15L - 1.4L, -1.05L - 1.27L, 1.15L + 1.4L, -1.05L + 1.27L);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 2.29L, cCoordTolerance);

    // Pin 2: the bar beyond land 2, no strip without a polarity.
    Fp().Polarity = "2";
    ExpectTrack(Draw().TracksOn(eV6_TopOverlay)[0], 3.45L, -0.1L, 3.45L, -2.0L);
    Fp().Polarity = "";
    EXPECT_EQ(Draw().Primitives, 2u + 6 + 4 + 1);
}

// Catches the dot drawn where the body does not stand out, the big mark for a short outline, and
// side lines where there is no room for them.
TEST_F(WireWoundDrawingTest, OutlineDotAndSideLines) {
    LongBody();
    Fp().Polarity = "1";
    TDrawing D = Draw();
    const long double OX = 1.75L, OY = -1.675L;
    // No room beside the lands for side lines: the mark sits on the top line's height.
    auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectTrack(Silk[0], OX - 2.1L, OY + 2.0L, OX + 2.1L, OY + 2.0L);
    ASSERT_EQ(D.Arcs.size(), 1u);
    EXPECT_NEAR(D.Arcs[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(D.Arcs[0].Width, 0.25L, cCoordTolerance);
    ExpectAt(D.Arcs[0], OX - 2.1L - (0.1L + 0.3L + 0.25L), OY + 2.0L + 0.25L - 0.1L);

    // A taller outline leaves room: side lines the gap and half a line short of the land rows.
    Fp().R2ref = 4.4L;
    D = Draw();
    Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 6u);
    ExpectTrack(Silk[2], OX - 2.1L, OY + 2.2L, OX - 2.1L, 0.4L);
    ExpectTrack(Silk[3], OX - 2.1L, OY - 2.2L, OX - 2.1L, -3.35L - 0.4L);
    ExpectAt(D.Arcs[0], OX - 2.1L - 0.65L, 0.4L + 0.25L - 0.1L);

    // An outline no wider than lands + 0.39 + a line: the bar instead of the dot; a short outline
    // takes the small gap.
    Fp().R2ref = 3.94L;
    Fp().R1ref = 3.4L;
    D = Draw();
    EXPECT_TRUE(D.Arcs.empty());
    Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 3u);
    ExpectTrack(Silk[2], -(0.95L + 0.3L), -0.1L, -(0.95L + 0.3L), -3.25L);
}

// Catches a cross larger than a small part.
TEST_F(WireWoundDrawingTest, SmallCross) {
    Generator->CalculateEverything();
    Fp().Aref = 0.9L;
    const auto Courtyard = Draw().TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[4].X2 - Courtyard[4].X1, 0.9L, cCoordTolerance);
}

// ---- Golden file: the whole default footprint in a new library ----

// Catches any change in the complete default wire-wound inductor as saved to its library file.
TEST_F(WireWoundDrawingTest, DefaultWireWoundMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    const std::string Path = Folder.File("wirewound_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/precisionwirewound_default.PcbLib");
}

// ---- Rows and the footprints they make ----

// Catches a pair whose bound the chain reads beside its tolerance (the length for Z) taken when it
// is no range, the body width, drawn to Wmax, made when turned round, a lead width the other way
// round refused or not given the side goal of its tolerance below 0, the body not standing from the
// board to the height, and lands that overlap told by anything but the row's columns they are
// calculated from.
TEST_F(WireWoundDrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"PolarityPin", "1"}, {"Lmin", "2.2"},  {"Lmax", "2.8"},
        {"Wmin", "2.1"},       {"Wmax", "2.54"},     {"Tmin", "0.37"}, {"Tmax", "0.65"},
        {"TWmin", "1.95"},     {"TWmax", "2.11"},    {"Amax", "2.29"}};
    test::ExpectRowCases<TGeneratorController_PrecisionWireWound>(
        Library, Row,
        {{"the example", {}, "", test::BodiesBetween(1, 0, 2.29L)},
         // X = 0.90 + 2 x -0.01 + sqrt(0.3^2 + 0.1^2 + 0.1^2), the side goal of the first row.
         {"TW 0.90 to 0.60", {{"TWmin", "0.90"}, {"TWmax", "0.60"}}, "", test::TwoLands(2.3L, 1.2L, 1.7L)},
         {"TW 0.60 to 0.90", {{"TWmin", "0.60"}, {"TWmax", "0.90"}}, "", test::TwoLands(2.3L, 0.85L, 1.7L)},
         {"TW minimum below 0",
          {{"TWmin", "-0.005"}},
          "Invalid quantity -0.005 in field TWmin: a length cannot be negative",
          nullptr},
         {"L from 0: the lands overlap",
          {{"Lmin", "0"}},
          "its lands \"1\" and \"2\" overlap on the top layer (columns Lmin, Lmax, Tmin, Tmax)",
          nullptr},
         {"L minimum below 0",
          {{"Lmin", "-1"}},
          "Invalid quantity -1 in field Lmin: a length cannot be negative",
          nullptr},
         {"W turned round",
          {{"Wmin", "2.6"}},
          "Invalid range in fields Wmin and Wmax: the minimum 2.6 is above the maximum 2.54",
          nullptr},
         {"T turned round",
          {{"Tmin", "0.7"}},
          "Invalid range in fields Tmin and Tmax: the minimum 0.7 is above the maximum 0.65",
          nullptr}});
}

}  // namespace
}  // namespace tessaly
