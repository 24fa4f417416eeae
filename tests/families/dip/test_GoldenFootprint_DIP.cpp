#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/FootprintOutput.h"
#include "families/dip/GeneratorController_DIP.h"
#include "families/kits/throughhole/ThroughHoleTestKit.h"
#include "support/Golden.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ChangeRow;
using test::DrawInFreeComponent;
using test::eThroughHolePads;
using test::ExpectAt;
using test::ExpectMatchesGolden;
using test::MakeRow;
using test::TDrawing;

const TPackage& PDIP8Row() {
    static const TPackage Row = MakeRow({{"FootprintDescription", "PDIP, 8-Leads, 300mil, Pitch 2.54mm"},
                                         {"PinCount", "8"},
                                         {"Pitch", "2.54"},
                                         {"RowSpacing", "7.62"},
                                         {"Emin", "6.10"},
                                         {"Emax", "7.11"},
                                         {"Dmin", "9.02"},
                                         {"Dmax", "10.16"},
                                         {"Bmin", "0.36"},
                                         {"Bmax", "0.56"},
                                         {"cmin", "0.20"},
                                         {"cmax", "0.36"},
                                         {"Amax", "5.33"},
                                         {"A1min", "0.38"},
                                         {"AbsentPins", ""}});
    return Row;
}

class DIPDrawingTest : public test::ThroughHoleHostTest {
protected:
    // The row filled and calculated, then drawn into a free component.
    TDrawing DrawRow(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_DIP>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        Controller->Generator()->CalculateEverything();
        return DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    }
    TDIPFootprintDefinition& Fp() { return *Controller->DIPGenerator().FootprintDef(); }

    std::unique_ptr<TGeneratorController_DIP> Controller;
};

// Catches pins numbered clockwise, row 2 not facing row 1, pads without holes or on another layer,
// pin 1 not square, the notch or the dot away from the top, and an origin off the pad field's
// centre.
TEST_F(DIPDrawingTest, PDIP8IsDrawnAsComputed) {
    const TDrawing D = DrawRow(PDIP8Row());
    EXPECT_NEAR(Controller->Generator()->OriginX(), 3.81L, 1e-12L);
    EXPECT_NEAR(Controller->Generator()->OriginY(), -3.81L, 1e-12L);

    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "4", "8", "7", "6", "5"}));
    for (int Pin = 1; Pin <= 4; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 0, -2.54L * (Pin - 1));
    for (int Pin = 5; Pin <= 8; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 7.62L, -2.54L * (8 - Pin));
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_EQ(Pad.Shape, Name == "1" ? host::eRectangular : host::eRounded) << Name;
        EXPECT_EQ(Pad.Layer, ToV7Layer(eV6_MultiLayer)) << Name;
        EXPECT_NEAR(Pad.HoleSize, 0.9L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.XSize, 1.5L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 1.5L, cCoordTolerance) << Name;
    }

    // The notch (0.635 at the top side's middle), the pin-1 dot 0.55 above pad 1, the corner mark.
    const auto Arcs = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Arcs.size(), 3u);
    ExpectAt(Arcs[0], 3.81L, -3.81L + 5.1L);
    EXPECT_NEAR(Arcs[0].Radius, 0.635L, cCoordTolerance);
    EXPECT_NEAR(Arcs[0].Width, 0.2L, cCoordTolerance);
    ExpectAt(Arcs[1], 0, 0.75L + 0.55L);
    EXPECT_NEAR(Arcs[2].Radius, 0.3L, cCoordTolerance);
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 5u);

    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    EXPECT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 1u);
    // Eight bent leads of three pieces (two above the board, one in the hole) and the body.
    EXPECT_EQ(D.Bodies.size(), 8u * 3 + 1);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
}

// Catches an odd count refused, or drawn with its extra pin in the first row: 7 pins stand 3 + 4,
// pin 7 facing pin 1 and pin 4 one pitch below pin 3.
TEST_F(DIPDrawingTest, SevenPinsStandThreeAndFour) {
    const TDrawing D = DrawRow(ChangeRow(PDIP8Row(), {{"PinCount", "7"}}));
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "7", "6", "5", "4"}));
    const long double P = 2.54L;
    EXPECT_NEAR(D.Pads.at("3").Y - D.Pads.at("1").Y, -2 * P, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("7").Y, D.Pads.at("1").Y, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("4").Y - D.Pads.at("1").Y, -3 * P, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("4").X, D.Pads.at("7").X, cCoordTolerance);
}

// Catches pin 1 left out when absent (it marks the part), and absent pins given leads.
TEST_F(DIPDrawingTest, AbsentPinOneKeepsItsPadButNoLead) {
    const TDrawing D = DrawRow(ChangeRow(PDIP8Row(), {{"AbsentPins", "1,6"}}));
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "4", "8", "7", "5"}));
    EXPECT_EQ(D.Bodies.size(), 6u * 3 + 1);
}

// Catches peg leads drawn with the notch, or their dot inside the outline.
TEST_F(DIPDrawingTest, PegLeadsGetAPlainRectangle) {
    const TDrawing D = DrawRow(ChangeRow(PDIP8Row(), {{"Emin", "8.0"}, {"Emax", "8.4"}}));
    ASSERT_EQ(Fp().PackageType, eDIP_PegLead);
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 4u);
    const long double Left = 3.81L - Fp().R1ref / 2, Top = -3.81L + Fp().R2ref / 2;
    const auto Arcs = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Arcs.size(), 2u);  // the dot and the corner mark
    ExpectAt(Arcs[0], Left - 0.65L, Top - 0.15L);
    // Straight leads of two pieces each.
    EXPECT_EQ(D.Bodies.size(), 8u * 2 + 1);
}

// Catches an assembly outline and a body drawn with no width: pads, silkscreen and courtyard stay.
TEST_F(DIPDrawingTest, NoBodyOfNoSize) {
    const TDrawing D = DrawRow(ChangeRow(PDIP8Row(), {{"A", "0"}, {"B", "10"}}));
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 0u);
    EXPECT_TRUE(D.Bodies.empty());
    EXPECT_EQ(D.Pads.size(), 8u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
}

// ---- Golden files: whole footprints in a new library ----

// Catches any change in the complete PDIP-8 as saved to its library file.
TEST_F(DIPDrawingTest, PDIP8MatchesTheGoldenFile) {
    ExpectMatchesGolden(LibraryOfRow<TGeneratorController_DIP>(PDIP8Row(), "DIP762W56P254L1016H533Q8"),
                        "families/dip_pdip8.PcbLib");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

}  // namespace
}  // namespace tessaly
