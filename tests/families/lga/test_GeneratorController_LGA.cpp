/*
 * Tests that the LGA controller reads a row of named columns into the LGA package and footprint
 * records. Each test starts from ModuleRow, changes some cells with With, and fills the fixture's
 * controller through Fill. It then checks the resulting fields, pad count, footprint name or last
 * message. Messages is kept across fills, so the last test clears it between its two rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/lga/GeneratorController_LGA.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// A power module: 77 lands on an 11 x 7 grid at 1.27 mm.
TColumns ModuleRow() {
    // The grid agrees with the pitch: D1ave 12.7 is the span of 11 rows, (11 - 1) * 1.27, and
    // E1ave 7.62 is that of 7 columns, 6 * 1.27. Nmax and PinCount equal 11 * 7 = 77.
    return {{"Dmin", "14.9"},     {"Dmax", "15.1"},   {"Emin", "8.9"},   {"Emax", "9.1"},
            {"D1ave", "12.7"},    {"E1ave", "7.62"},  {"A1min", "0"},    {"Amax", "5.11"},
            {"Bnom", "0.635"},    {"Pitch", "1.27"},  {"Rows", "11"},    {"Columns", "7"},
            {"Nmax", "77"},       {"PinCount", "77"}, {"GridType", "P"}, {"MatrixType", "F"},
            {"DensityLevel", "N"}};
}

// Returns a copy of the row with each named column replaced by its new value.
TColumns With(TColumns Row, const TColumns& Changes) {
    for (const auto& [Name, Value] : Changes) {
        // Every existing cell with this name is dropped first, so a change never leaves two cells
        // for one column.
        std::erase_if(Row, [&](const auto& C) { return C.first == Name; });
        // An empty value only deletes, so the row then lacks the column altogether; the LeadShape
        // case "" gets its rounded pads this way.
        if (!Value.empty()) Row.emplace_back(Name, Value);
    }
    return Row;
}

class LGAControllerTest : public ::testing::Test {
protected:
    // Clears the generator first so values from an earlier fill do not carry into this one, then
    // sets each cell by name and returns the controller's pass or fail.
    bool Fill(const TColumns& Columns) {
        Controller->ClearGenerator();
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    TLGAPackageDefinition& Pkg() { return *Controller->LGAGenerator().PackageDef(); }
    TLGAFootprintDefinition& Fp() { return *Controller->LGAGenerator().FootprintDef(); }

    TMessageManager Messages;
    // gtest builds a new fixture for each test, so every test starts with its own controller.
    std::unique_ptr<TGeneratorController_LGA> Controller =
        TGeneratorController::Make<TGeneratorController_LGA>();
};

// Catches the LGA read with the BGA's generator, options or type, and the periphery not reaching the
// land.
TEST_F(LGAControllerTest, RowFillsTheLandGridArray) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_LGA);
    ASSERT_TRUE(Fill(With(ModuleRow(), {{"Periphery", "0.05"}})))
        << ::testing::PrintToString(test::MessageTexts(Messages));
    EXPECT_EQ(Pkg().Periphery, 0.05L);
    EXPECT_EQ(Pkg().Rows, 11);
    EXPECT_TRUE(Pkg().ReductionEnabled);  // untouched: the LGA has no land options
    // MatrixType F keeps the whole grid, 11 * 7 = 77 lands.
    EXPECT_EQ(Fp().PadArray.BallCount(), 77);
    Controller->LGAGenerator().CalculateEverything();
    // 77 lands, pitch 1.27 as 127, 7 columns by 11 rows, then the body means 9.00 and 15.00 and
    // the height Amax 5.11, all in hundredths.
    EXPECT_EQ(Controller->Generator()->Footprint(), "LGA77C127P7X11_900X1500X511");
    // The land is Bnom plus the periphery on each side: 0.635 + 2 * 0.05 = 0.735.
    EXPECT_NEAR(Fp().Xref, 0.735L, 1e-12L);
}

struct TShapeCase {
    const char* LeadShape;
    host::TShape Shape;
};

class LGALeadShapeTest : public LGAControllerTest, public ::testing::WithParamInterface<TShapeCase> {};

// Catches the lead shape read with its case, and an unknown shape failing the row or changing the
// pads.
TEST_P(LGALeadShapeTest, LeadShapeChoosesThePads) {
    ASSERT_TRUE(Fill(With(ModuleRow(), {{"LeadShape", GetParam().LeadShape}})));
    EXPECT_EQ(Controller->Generator()->PadShape(), GetParam().Shape);
}

// Across these cases, S in either case gives rectangular pads, while r, Oval and a missing column
// give rounded ones.
INSTANTIATE_TEST_SUITE_P(Shapes, LGALeadShapeTest,
                         ::testing::Values(TShapeCase{"S", host::eRectangular},
                                           TShapeCase{"s", host::eRectangular},
                                           TShapeCase{"r", host::eRounded},
                                           TShapeCase{"Oval", host::eRounded},
                                           TShapeCase{"", host::eRounded}));

// Catches a periphery that is no number passing, and the BGA's ball lists or their mends missing.
TEST_F(LGAControllerTest, BadPeripheryFailsTheRowAndBallListsWorkAsInBGA) {
    EXPECT_FALSE(Fill(With(ModuleRow(), {{"Periphery", "thin"}})));
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity \"thin\" in Real field \"Periphery\": expected a length in "
              "millimetres, such as 7 or 1.27");
    Messages.Clear();
    // M1 is refused as outside the 11 x 7 grid, yet F4 is still removed, leaving 77 - 1 = 76 pads.
    EXPECT_FALSE(Fill(With(ModuleRow(), {{"MatrixType", "P"}, {"DepopulateBalls", "F4,M1"}})));
    EXPECT_EQ(Fp().PadArray.BallCount(), 76);
    EXPECT_EQ(
        Messages.GetLastMessage(),
        "Error: Field \"DepopulateBalls\" contains range \"M1\" outside the grid of 11 rows and 7 columns");
}

}  // namespace
}  // namespace tessaly
