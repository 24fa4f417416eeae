#include <gtest/gtest.h>

#include <string>

#include "ZIPRows.h"
#include "families/zip/GeneratorController_ZIP.h"
#include "support/Golden.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ChangeRow;
using test::DrawInFreeComponent;
using test::eThroughHolePads;
using test::ExpectAt;
using test::TDrawing;

class ZIPDrawingTest : public test::ThroughHoleHostTest {
protected:
    TDrawing DrawRow(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_ZIP>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        Controller->Generator()->CalculateEverything();
        return DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    }
    TZIPFootprintDefinition& Fp() { return *Controller->ZIPGenerator().FootprintDef(); }

    std::unique_ptr<TGeneratorController_ZIP> Controller;
};

// Catches pins put in the wrong row for the kind, rows the wrong way round, and a pin-1 dot away
// from pin 1's row.
TEST_F(ZIPDrawingTest, PinsAlternateBetweenTheRows) {
    const TDrawing Even = DrawRow(test::ZIP20Row());
    ASSERT_EQ(Even.Pads.size(), 20u);
    for (int Pin = 1; Pin <= 20; ++Pin)
        ExpectAt(Even.Pads.at(std::to_string(Pin)), Pin % 2 == 1 ? 0 : -2.54L, -1.27L * (Pin - 1));
    EXPECT_NEAR(Controller->Generator()->OriginX(), -1.27L, 1e-12L);
    EXPECT_NEAR(Controller->Generator()->OriginY(), -12.065L, 1e-12L);
    EXPECT_EQ(Even.Pads.at("1").Shape, host::eRectangular);
    EXPECT_TRUE(Even.Fills.empty());  // the even package's front face is a track

    const TDrawing Odd = DrawRow(test::ZIP15Row());
    ASSERT_EQ(Odd.Pads.size(), 15u);
    ExpectAt(Odd.Pads.at("1"), -2.54L, 0);
    ExpectAt(Odd.Pads.at("2"), 0, -1.27L);
    const auto Dots = Odd.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    EXPECT_NEAR(Dots[0].X, -2.54L, cCoordTolerance);
    EXPECT_FALSE(Odd.Fills.empty());  // the odd package's front bar
    // One body block and fifteen leads jogging from under the body's middle.
    EXPECT_EQ(Odd.Bodies.size(), 1u + 15 * 4);
}

// Catches a row's absent pins drawn all the same.
TEST_F(ZIPDrawingTest, AbsentPinsLeaveNoPad) {
    const TDrawing D = DrawRow(ChangeRow(test::ZIP15Row(), {{"AbsentPins", "2,7"}}));
    ASSERT_EQ(D.Pads.size(), 13u);
    EXPECT_EQ(D.Pads.count("2") + D.Pads.count("7"), 0u);
    ExpectAt(D.Pads.at("3"), -2.54L, -2.54L);
}

// ---- Golden files ----

// Catches any change in the complete ZIP-20 as saved to its library file.
TEST_F(ZIPDrawingTest, ZIP20MatchesTheGoldenFile) {
    test::ExpectMatchesGolden(
        LibraryOfRow<TGeneratorController_ZIP>(test::ZIP20Row(), "ZIP127P2616X295X1016-20"),
        "families/zip_zip20.PcbLib");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

}  // namespace
}  // namespace tessaly
