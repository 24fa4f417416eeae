#include <gtest/gtest.h>

#include <string>

#include "CANRows.h"
#include "families/can/GeneratorController_CAN.h"
#include "support/Golden.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ChangeRow;
using test::DrawInFreeComponent;
using test::eThroughHolePads;
using test::ExpectAt;
using test::TDrawing;

class CANDrawingTest : public test::ThroughHoleHostTest {
protected:
    TDrawing DrawRow(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_CAN>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        Controller->Generator()->CalculateEverything();
        return DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    }

    std::unique_ptr<TGeneratorController_CAN> Controller;
};

// Catches pads off the lead circle or numbered against the pin order, the outline closed over
// the tab, and the reference point away from the body's centre.
TEST_F(CANDrawingTest, TO39IsDrawnAsComputed) {
    const TDrawing D = DrawRow(test::TO39Row());
    const long double O = -4.7L;  // the body's centre, half the drawn diameter from (0, 0)
    EXPECT_NEAR(Controller->Generator()->OriginX(), O, 1e-12L);
    EXPECT_NEAR(Controller->Generator()->OriginY(), O, 1e-12L);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3"}));
    ExpectAt(D.Pads.at("1"), O - 2.54L, O);
    ExpectAt(D.Pads.at("2"), O, O - 2.54L);
    ExpectAt(D.Pads.at("3"), O + 2.54L, O);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRectangular);
    EXPECT_EQ(D.Pads.at("2").Shape, host::eRounded);
    EXPECT_NEAR(D.Pads.at("3").HoleSize, 0.9L, cCoordTolerance);
    // Three tab sides and the circle, open at the tab, on silkscreen and assembly alike.
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 3u);
    ASSERT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
    EXPECT_NEAR(D.ArcsOn(eV6_TopOverlay)[0].Radius, 4.7L, cCoordTolerance);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 3u);
    // Tab, flange, body, upper body, three leads of two pieces.
    EXPECT_EQ(D.Bodies.size(), 4u + 3 * 2);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
}

// Catches a pad named by its position instead of the pin order, and an absent pin drawn.
TEST_F(CANDrawingTest, PinOrderAndAbsentPins) {
    const TDrawing D = DrawRow(ChangeRow(test::TO39Row(), {{"PinOrder", "3,1,2"}, {"AbsentPins", "2"}}));
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"3", "1"}));
    ExpectAt(D.Pads.at("1"), -4.7L, -4.7L - 2.54L);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRectangular);
    EXPECT_EQ(D.Bodies.size(), 4u + 2 * 2);
}

// Catches a can without a tab drawn with tab sides, a tab body or an arc that is not whole.
TEST_F(CANDrawingTest, NoTabWholeCircle) {
    const TDrawing D = DrawRow(test::RadialCapacitorRow());
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    ASSERT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
    EXPECT_EQ(D.Bodies.size(), 3u + 2 * 2);
}

// ---- Golden files ----

// Catches any change in the complete TO-39 as saved to its library file.
TEST_F(CANDrawingTest, TO39MatchesTheGoldenFile) {
    test::ExpectMatchesGolden(LibraryOfRow<TGeneratorController_CAN>(test::TO39Row(), "TO39P508X940X470-3"),
                              "families/can_to39.PcbLib");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

}  // namespace
}  // namespace tessaly
