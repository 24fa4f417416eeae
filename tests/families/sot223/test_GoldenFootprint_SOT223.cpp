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
#include "families/sot223/GeneratorController_SOT223.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectAt;
using test::Inspect;
using test::MM;
using test::TDrawing;
using test::TPadSeen;
using test::TTrackSeen;

// The four sides of a rectangle as tracks: the smallest and largest x and y they reach.
struct TExtent {
    long double Left, Bottom, Right, Top;
};

TExtent ExtentOf(const std::vector<TTrackSeen>& Tracks) {
    TExtent E{1e9L, 1e9L, -1e9L, -1e9L};
    for (const TTrackSeen& T : Tracks) {
        E.Left = std::min({E.Left, T.X1, T.X2});
        E.Right = std::max({E.Right, T.X1, T.X2});
        E.Bottom = std::min({E.Bottom, T.Y1, T.Y2});
        E.Top = std::max({E.Top, T.Y1, T.Y2});
    }
    return E;
}

void ExpectExtent(const TExtent& E, long double Left, long double Bottom, long double Right,
                  long double Top) {
    EXPECT_NEAR(E.Left, Left, cCoordTolerance);
    EXPECT_NEAR(E.Bottom, Bottom, cCoordTolerance);
    EXPECT_NEAR(E.Right, Right, cCoordTolerance);
    EXPECT_NEAR(E.Top, Top, cCoordTolerance);
}

// ---- The substitute host with its PCB server ----

class SOT223DrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SOT223> {
protected:
    SOT223DrawingTest() : TGeneratorDrawingTest("SOT223") {}
};

// Catches pads out of place, of the wrong size, shape or rotation, a tab beside the wrong lead, a dot
// off pad 1, and outlines or the body off the reference point: the worked example as drawn.
TEST_F(SOT223DrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 2.925L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -2.3L, 1e-12L);

    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "4"}));
    for (int Pin = 1; Pin <= 3; ++Pin) {
        const TPadSeen& Pad = D.Pads.at(std::to_string(Pin));
        ExpectAt(Pad, 0.0L, -(Pin - 1) * 2.3L);
        EXPECT_NEAR(Pad.XSize, 1.0L, cCoordTolerance);
        EXPECT_NEAR(Pad.YSize, 2.15L, cCoordTolerance);
    }
    const TPadSeen& Tab = D.Pads.at("4");
    ExpectAt(Tab, 5.85L, -2.3L);
    EXPECT_NEAR(Tab.XSize, 3.25L, cCoordTolerance);
    EXPECT_NEAR(Tab.YSize, 2.15L, cCoordTolerance);
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
        EXPECT_EQ(Pad.Layer, ToV7Layer(eV6_TopLayer)) << Name;
    }

    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], 0.0L, 1.05L);
    EXPECT_NEAR(D.Arcs[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(D.Arcs[0].Width, 0.25L, cCoordTolerance);
    EXPECT_EQ(D.Arcs[0].Layer, ToV7Layer(eV6_TopOverlay));

    // Silkscreen 3.1 by 6.7 between the pads, courtyard 8.5 by 7.2 with its cross, assembly 3.7 by 6.7.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 4u);
    ExpectExtent(ExtentOf(Silk), 1.375L, -5.65L, 4.475L, 1.05L);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), -1.325L, -5.9L, 7.175L, 1.3L);
    ExpectExtent(ExtentOf({Courtyard.begin() + 4, Courtyard.end()}), 2.425L, -2.8L, 3.425L, -1.8L);
    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 4u);
    ExpectExtent(ExtentOf(Assembly), 1.075L, -5.65L, 4.775L, 1.05L);

    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_NEAR(MM(D.Bodies[0]->GetStandoffHeight()), 0.02L, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 1.8L, cCoordTolerance);
    EXPECT_EQ(D.Primitives, 4u + 1 + 4 + 6 + 4 + 1);
}

// Catches a pin order that moves pads instead of renaming them, a tab not named after the last
// position, or a dot that follows pin 1 away from lead position 1.
TEST_F(SOT223DrawingTest, PinOrderRenamesPadsInPlace) {
    std::string Error;
    ASSERT_TRUE(Generator->FootprintDef()->SetPinOrder("4,3,2,1", 4, Error)) << Error;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"4", "3", "2", "1"}));
    ExpectAt(D.Pads.at("4"), 0.0L, 0.0L);
    ExpectAt(D.Pads.at("2"), 0.0L, -4.6L);
    ExpectAt(D.Pads.at("1"), 5.85L, -2.3L);
    EXPECT_NEAR(D.Pads.at("1").XSize, 3.25L, cCoordTolerance);
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], 0.0L, 1.05L);
}

// Catches a lone tab pad misplaced or misnamed, and more lead counts drawing a column of the wrong
// length or a tab off its middle.
TEST_F(SOT223DrawingTest, LeadCountsPlaceTheTabBesideTheMiddleOfTheColumn) {
    struct TCase {
        int32_t Pins;
        long double TabY;
    };
    for (const TCase& Case : {TCase{1, 1.15L}, TCase{2, 0.0L}, TCase{6, -4.6L}}) {
        Generator->PackageDef()->PinCount = Case.Pins;
        Generator->CalculateEverything();
        ASSERT_FALSE(Generator->CalculationRefused());
        const TDrawing D = Draw();
        const long double C = Generator->FootprintDef()->Cref;
        ASSERT_EQ(D.Pads.size(), static_cast<size_t>(Case.Pins)) << Case.Pins;
        const TPadSeen& Tab = D.Pads.at(std::to_string(Case.Pins));
        ExpectAt(Tab, C, Case.TabY);
        EXPECT_NEAR(Tab.XSize, 3.25L, cCoordTolerance);
        if (Case.Pins > 1) ExpectAt(D.Pads.at(std::to_string(Case.Pins - 1)), 0.0L, -(Case.Pins - 2) * 2.3L);
        EXPECT_NEAR(Generator->OriginY(), Case.TabY, 1e-12L);
    }
}

// Catches a body drawn although switched off, or the outlines drawn although switched off.
TEST_F(SOT223DrawingTest, SwitchedOffOutlinesAndBodyAreNotDrawn) {
    Generator->CalculateEverything();
    Generator->SetComponentBodyEnabled(false);
    Generator->SetCourtyardEnabled(false);
    Generator->SetAssemblyEnabled(false);
    const TDrawing D = Draw();
    EXPECT_TRUE(D.Bodies.empty());
    EXPECT_TRUE(D.TracksOn(eV6_Mechanical15).empty());
    EXPECT_TRUE(D.TracksOn(eV6_Mechanical13).empty());
    EXPECT_EQ(D.Primitives, 4u + 1 + 4);
}

// Catches refused input written as a footprint all the same, or left half-drawn in the library.
TEST_F(SOT223DrawingTest, RefusedInputWritesNoFootprint) {
    Generator->PackageDef()->PinCount = -1;
    ExpectRefusedInputWritesNoFootprint();
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity -1 in field PinCount: a whole number from 1 to 1000 is accepted");
}

// Catches a package row that does not reach the library as the footprint it describes.
TEST_F(SOT223DrawingTest, ControllerWritesARowIntoALibrary) {
    auto Controller = TGeneratorController::Make<TGeneratorController_SOT223>();
    TPackage Row(1);
    for (const auto& [Name, Value] :
         std::vector<std::pair<std::string, std::string>>{{"Bmin", "0.66"},
                                                          {"Bmax", "0.84"},
                                                          {"B2min", "2.9"},
                                                          {"B2max", "3.1"},
                                                          {"Lmin", "0.75"},
                                                          {"Lmax", "1.1"},
                                                          {"Emin", "6.7"},
                                                          {"Emax", "7.3"},
                                                          {"Dmin", "6.3"},
                                                          {"Dmax", "6.7"},
                                                          {"E1min", "3.3"},
                                                          {"E1max", "3.7"},
                                                          {"Amax", "1.8"},
                                                          {"A1min", "0.02"},
                                                          {"PinCount", "4"},
                                                          {"Pitch", "2.3"},
                                                          {"Pitch1", "4.6"},
                                                          {"DensityLevel", "L"},
                                                          {"FootprintDescription", ""}})
        Row.SetState_Value(Name, Value);
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    Controller->Generator()->CalculateEverything();
    const std::string Name = Controller->Generator()->Footprint();
    EXPECT_EQ(Name, "SOT230P700X180-4L");
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    ASSERT_TRUE(Controller->CreateFootprintFromPackage(&Messages, Name, Library, Row, false, ""));
    const auto Component = Library->GetComponentByName(Name);
    ASSERT_TRUE(Component);
    const TDrawing D = Inspect(Component);
    // Level L: L 0.75..1.1 gives S 4.5..5.28 and G 4.0, clear of the 3.7 body: not trimmed. Z 7.6,
    // Y 1.8, C 5.8, X 0.9, X2 3.15. The library holds the pads around the reference point.
    const auto& Fp = *static_cast<TFootprintGenerator_SOT223*>(Controller->Generator())->FootprintDef();
    EXPECT_FALSE(Fp.OverlongPadsTrimmed);
    EXPECT_NEAR(Fp.Gmin, 4.0L, 1e-12L);
    ASSERT_EQ(D.Pads.size(), 4u);
    ExpectAt(D.Pads.at("1"), -2.9L, 2.3L);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.9L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 1.8L, cCoordTolerance);
    ExpectAt(D.Pads.at("4"), 2.9L, 0.0L);
    EXPECT_NEAR(D.Pads.at("4").XSize, 3.15L, cCoordTolerance);
    EXPECT_EQ(Component->GetState_Description(),
              "SOT223, 4-Leads, Body 6.50x7.00mm (avg), Pitch 2.30mm, IPC High Density");
}

// ---- Golden file: the whole default footprint in a new library ----

// Catches any change in the complete default SOT223 as saved to its library file.
TEST_F(SOT223DrawingTest, DefaultSOT223MatchesTheGoldenFile) {
    ExpectCalculatedMatchesGolden("sot223_default");
}

}  // namespace
}  // namespace tessaly
