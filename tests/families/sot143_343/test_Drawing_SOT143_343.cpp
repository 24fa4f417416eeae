#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectAt;
using test::ExpectTrack;
using test::MM;
using test::TDrawing;

// ---- The substitute host with its PCB server ----

class SOT143DrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SOT143_343> {
protected:
    SOT143DrawingTest() : TGeneratorDrawingTest("SOT143_343") {}
};

// Catches pads out of place or of the wrong size, the large lead not moved towards its neighbour,
// the pin-1 circle misplaced or sized, silkscreen edges not cut back clear of the pads, outlines
// off centre or on the wrong layer, a pin-1 mark on the assembly layer, and a missing body.
TEST_F(SOT143DrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 1.2L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -0.95L, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 4u);
    ExpectAt(D.Pads.at("1"), 0.0L, -0.2L);
    ExpectAt(D.Pads.at("2"), 0.0L, -1.9L);
    ExpectAt(D.Pads.at("3"), 2.4L, -1.9L);
    ExpectAt(D.Pads.at("4"), 2.4L, 0.0L);
    EXPECT_NEAR(D.Pads.at("1").XSize, 1.0L, cCoordTolerance);
    for (const char* Name : {"2", "3", "4"})
        EXPECT_NEAR(D.Pads.at(Name).XSize, 0.6L, cCoordTolerance) << Name;
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.YSize, 1.0L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
        EXPECT_EQ(Pad.Layer, ToV7Layer(eV6_TopLayer)) << Name;
    }

    const auto Circle = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Circle.size(), 1u);
    ExpectAt(Circle[0], 0.0L, 0.6L);
    EXPECT_NEAR(Circle[0].Radius, 0.05L, cCoordTolerance);
    EXPECT_NEAR(Circle[0].Width, 0.1L, cCoordTolerance);

    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 4u);
    ExpectTrack(Silk[0], 0.7L, 0.55L, 1.7L, 0.55L);
    ExpectTrack(Silk[1], 0.7L, -2.45L, 1.7L, -2.45L);
    ExpectTrack(Silk[2], 0.5L, -1.0L, 0.5L, -1.3L);
    ExpectTrack(Silk[3], 1.9L, -0.6L, 1.9L, -1.3L);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectTrack(Courtyard[0], 1.2L - 1.925L, -0.95L + 1.8L, 1.2L - 1.925L, -0.95L - 1.8L);
    ExpectTrack(Courtyard[1], 1.2L + 1.925L, -0.95L + 1.8L, 1.2L + 1.925L, -0.95L - 1.8L);
    ExpectTrack(Courtyard[4], 0.7L, -0.95L, 1.7L, -0.95L);  // the centre cross
    EXPECT_NEAR(Courtyard[4].Width, 0.1L, cCoordTolerance);

    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 4u);
    ExpectTrack(Assembly[0], 0.5L, 0.57L, 0.5L, -2.47L);
    EXPECT_TRUE(D.ArcsOn(eV6_Mechanical13).empty());

    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_NEAR(MM(D.Bodies[0]->GetStandoffHeight()), 0.15L, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 1.2L, cCoordTolerance);
    EXPECT_EQ(D.Primitives, 4u + 1 + 4 + 6 + 4 + 1);
}

// ---- Large leads and pin order ----

struct TLayoutCase {
    const char* What;
    std::array<bool, 4> LargePins;
    std::array<int32_t, 4> PinNumbers;
    // Pad centres and widths at A, B, C, D (drawing frame).
    std::array<long double, 4> Y;
    std::array<long double, 4> Width;
    long double DotX, DotY;
};

class SOT143LayoutTest : public SOT143DrawingTest, public ::testing::WithParamInterface<TLayoutCase> {};

// Catches a large lead moved the wrong way or given the thin width, position A not drawn large when
// no lead is marked, pad names not taken from the pin order, and the pin-1 circle not following
// pin 1 (or not left at its fixed point when there is no pin 1).
TEST_P(SOT143LayoutTest, PadsFollowTheLargeLeadsAndThePinOrder) {
    const TLayoutCase& Case = GetParam();
    Pkg().LargePins = Case.LargePins;
    Pkg().PinNumbers = Case.PinNumbers;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    const long double X[4] = {0.0L, 0.0L, 2.4L, 2.4L};
    for (size_t I = 0; I < 4; ++I) {
        const std::string Name = std::to_string(Case.PinNumbers[I]);
        ASSERT_EQ(D.Pads.count(Name), 1u) << Case.What << " " << Name;
        ExpectAt(D.Pads.at(Name), X[I], Case.Y[I]);
        EXPECT_NEAR(D.Pads.at(Name).XSize, Case.Width[I], cCoordTolerance) << Case.What << " " << Name;
    }
    const auto Circle = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Circle.size(), 1u);
    ExpectAt(Circle[0], Case.DotX, Case.DotY);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SOT143LayoutTest,
                         ::testing::Values(
                             // No lead marked: A is drawn large all the same.
                             TLayoutCase{"none marked",
                                         {false, false, false, false},
                                         {1, 2, 3, 4},
                                         {-0.2L, -1.9L, -1.9L, 0.0L},
                                         {1.0L, 0.6L, 0.6L, 0.6L},
                                         0.0L,
                                         0.6L},
                             // A and D large: both columns P1 apart, placed by P.
                             TLayoutCase{"A and D",
                                         {true, false, false, true},
                                         {1, 2, 3, 4},
                                         {-0.2L, -1.9L, -1.9L, -0.2L},
                                         {1.0L, 0.6L, 0.6L, 1.0L},
                                         0.0L,
                                         0.6L},
                             // C large moves up towards D; pin 1 at C puts the circle below it.
                             TLayoutCase{"C, pins reversed",
                                         {false, false, true, false},
                                         {4, 3, 1, 2},
                                         {0.0L, -1.9L, -1.7L, 0.0L},
                                         {0.6L, 0.6L, 1.0L, 0.6L},
                                         2.4L,
                                         -1.7L - 0.8L},
                             // No pin 1: the circle stays at its fixed point.
                             TLayoutCase{"no pin 1",
                                         {true, false, false, false},
                                         {5, 6, 7, 8},
                                         {-0.2L, -1.9L, -1.9L, 0.0L},
                                         {1.0L, 0.6L, 0.6L, 0.6L},
                                         -1.0L,
                                         -1.0L}));

// ---- Silkscreen ----

struct TSilkscreenCase {
    const char* What;
    long double R2, Cref;
    size_t Tracks;
    long double TopX1, TopX2;  // of the first track, the top edge
};

class SOT143SilkscreenTest : public SOT143DrawingTest,
                             public ::testing::WithParamInterface<TSilkscreenCase> {};

// Catches edges drawn across the pads, edges cut back when there is room for the whole edge, and
// cut-back edges drawn when the columns leave no room for them.
TEST_P(SOT143SilkscreenTest, EdgesKeepClearOfThePads) {
    const TSilkscreenCase& Case = GetParam();
    Fp().SilkscreenGiven = true;
    Fp().R1ref = 1.4L;
    Fp().R2ref = Case.R2;
    Fp().CrefGiven = true;
    Fp().Cref = Case.Cref;
    Generator->CalculateEverything();
    const auto Silk = Draw().TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), Case.Tracks) << Case.What;
    if (Case.TopX1 != Case.TopX2) {
        EXPECT_NEAR(Silk[0].X1, Case.TopX1, cCoordTolerance) << Case.What;
        EXPECT_NEAR(Silk[0].X2, Case.TopX2, cCoordTolerance) << Case.What;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SOT143SilkscreenTest,
    ::testing::Values(
        // Top 1.05: 0.95 above the large pad's edge, the bottom as far below the thin ones.
        TSilkscreenCase{"room for whole edges", 4.0L, 2.4L, 4u, 0.5L, 1.9L},
        // The gap test takes 0.1999, not 0.2: the top edge 0.19995 clear of the pad (plus 0.1).
        TSilkscreenCase{"gap between 0.1999 and 0.2", 2.0L * (0.95L + 0.3L + 0.1L + 0.19995L), 2.4L, 4u, 0.5L,
                        1.9L},
        TSilkscreenCase{"cut back", 3.0L, 2.4L, 4u, 0.7L, 1.7L},
        // Columns 1.55 apart leave 0.15 between the cut-back ends: still drawn.
        TSilkscreenCase{"cut back to 0.15", 3.0L, 1.55L, 4u, 0.7L, 0.85L},
        // Columns 1.45 apart leave 0.05: no top or bottom edge.
        TSilkscreenCase{"no room", 3.0L, 1.45L, 2u, 0.0L, 0.0L}));

// ---- Model parameters and body ----

// Catches a parameter misnamed, out of order or from the wrong field, and the large leads given
// by pin number instead of position.
TEST_F(SOT143DrawingTest, ModelParametersDescribeThePackage) {
    Generator->CalculateEverything();
    EXPECT_EQ(Generator->GetModelParameters(),
              "Height=1.2|StandoffHeight=0.15|BodyWidth=1.4|bodyLength=3.04|LeadSpan=2.37|LeadWidth=0.415|"
              "LeadLength=0.4|LeadThickness=0.15|TabWidth=0.825|Pitch=1.9|PitchE=1.7|LargePins=1");
    Pkg().PinNumbers = {4, 3, 2, 1};
    Pkg().LargePins = {false, true, false, true};
    EXPECT_NE(Generator->GetModelParameters().find("|LargePins=2,4"), std::string::npos);
    Pkg().LargePins = {false, false, false, false};
    EXPECT_NE(Generator->GetModelParameters().find("|LargePins= "), std::string::npos);
}

// Catches a STEP request that leaves the footprint without a body when no model can be made.
TEST_F(SOT143DrawingTest, NoModelFallsBackToTheExtrudedBody) {
    Client->StepModeler()->SetAvailable(false);
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing D = Draw();
    ASSERT_EQ(D.Bodies.size(), 1u);
    // The prism over the outline carries no model.
    EXPECT_FALSE(D.Bodies[0]->Model());
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 1.2L, cCoordTolerance);
}

// Catches refused input written as a footprint all the same.
TEST_F(SOT143DrawingTest, RefusedInputWritesNoFootprint) {
    Pkg().Pitch = 0;
    ExpectRefusedInputWritesNoFootprint();
}

// ---- The batch road: a row into a library ----

// Catches a row whose pitch cannot place pads written as a footprint, or refused without saying
// why or saying it twice; and a good row of the same list not written.
TEST_F(SOT143DrawingTest, BatchRowIsWrittenOrRefusedWithTheField) {
    auto Controller = TGeneratorController::Make<TGeneratorController_SOT143_343>();
    auto Library = GetPcbServer()->CreatePCBLibrary();
    const auto MakeRow = [](const char* Pitch) {
        TPackage Row(1);
        for (const auto& [Name, Value] : std::vector<std::pair<const char*, const char*>>{
                 {"Bmin", "0.37"},        {"Bmax", "0.46"},          {"B2min", "0.76"},
                 {"B2max", "0.89"},       {"Lmin", "0.25"},          {"Lmax", "0.55"},
                 {"Emin", "2.1"},         {"Emax", "2.64"},          {"Dmin", "2.8"},
                 {"Dmax", "3.04"},        {"E1min", "1.2"},          {"E1max", "1.4"},
                 {"Amax", "1.2"},         {"A1min", "0.15"},         {"Pitch", Pitch},
                 {"DensityLevel", "N"},   {"Pitch1", "1.7"},         {"PackageType", "143"},
                 {"PinOrder", "1,2,3,4"}, {"LargePinLocation", "1"}, {"FootprintDescription", ""}})
            Row.SetState_Value(Name, Value);
        return Row;
    };

    const TPackage Good = MakeRow("1.9");
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Good));
    EXPECT_TRUE(
        Controller->CreateFootprintFromPackage(&Messages, "SOT190P237X120-4N", Library, Good, false, ""));
    auto Component = Library->GetComponentByName("SOT190P237X120-4N");
    ASSERT_TRUE(Component);
    EXPECT_NEAR(MM(Component->GetState_Height()), 1.2L, cCoordTolerance);

    Controller->ClearGenerator();
    Messages.Clear();
    const TPackage Flat = MakeRow("0");
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Flat));
    EXPECT_FALSE(Controller->CreateFootprintFromPackage(&Messages, "FLAT", Library, Flat, false, ""));
    EXPECT_FALSE(Library->GetComponentByName("FLAT"));
    // The refusal says why, once: no second error that the footprint was not drawn.
    ASSERT_EQ(Messages.MessageItemCount(), 1);
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageStr(),
              "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted");
    GetPcbServer()->DestroyPCBLibrary(Library);
}

// ---- Golden files: whole footprints in a new library ----

// Catches any change in the complete default SOT143 as saved to its library file.
TEST_F(SOT143DrawingTest, DefaultSOT143MatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOT190P237X120-4N");
    ExpectWrittenMatchesGolden("sot143_343_default");
}

// Catches any change in a complete SOT343 with two large leads as saved to its library file.
TEST_F(SOT143DrawingTest, SOT343WithTwoLargeLeadsMatchesTheGoldenFile) {
    auto& P = Pkg();
    // A 2.0 x 1.25 mm package, 1.3 mm pitch, the two top leads 0.15 closer to their neighbours.
    P.CompSubType = eSOT143_343SubType_SOT343;
    P.Dmin = 1.8L;
    P.Dmax = 2.2L;
    P.E1min = 1.15L;
    P.E1max = 1.35L;
    P.Emin = 1.8L;
    P.Emax = 2.4L;
    P.Lmin = 0.26L;
    P.Lmax = 0.46L;
    P.Bmin = 0.15L;
    P.Bmax = 0.3L;
    P.B2min = 0.35L;
    P.B2max = 0.5L;
    P.Amax = 1.1L;
    P.A1min = 0.0L;
    P.Pitch = 1.3L;
    P.E2 = 0.15L;
    P.PinNumbers = {3, 2, 1, 4};
    P.LargePins = {true, false, false, true};
    Fp().CalculateSecondaryPitch = true;
    Fp().SetMaxHeight(1.1L);
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOT130P210X110-4N");
    ExpectWrittenMatchesGolden("sot143_343_sot343");
}

}  // namespace
}  // namespace tessaly
