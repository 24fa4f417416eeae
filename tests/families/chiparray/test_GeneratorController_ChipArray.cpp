#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/chiparray/GeneratorController_ChipArray.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TCells = std::vector<std::pair<std::string, std::string>>;

// Cells with More replacing or added to them.
TCells With(TCells Cells, const TCells& More) {
    for (const auto& [Name, Value] : More) {
        auto Cell = std::find_if(Cells.begin(), Cells.end(), [&](const auto& C) { return C.first == Name; });
        if (Cell != Cells.end())
            Cell->second = Value;
        else
            Cells.emplace_back(Name, Value);
    }
    return Cells;
}

TCells Without(TCells Cells, std::initializer_list<std::string> Names) {
    std::erase_if(Cells, [&](const auto& Cell) {
        return std::find(Names.begin(), Names.end(), Cell.first) != Names.end();
    });
    return Cells;
}

class ChipArrayControllerTest : public ::testing::Test {
protected:
    // A flat 8-pin array 3.2 x 1.6 mm at the 0.8 mm pitch, its own sizes a little off the preset's.
    static TCells Row() {
        return {{"PackageType", "Flat"}, {"DensityLevel", "N"}, {"Dmin", "3.1"},   {"Dmax", "3.3"},
                {"Emin", "1.5"},         {"Emax", "1.7"},       {"Bmin", "0.3"},   {"Bmax", "0.5"},
                {"B1min", "0"},          {"B1max", "0"},        {"Lmin", "0.25"},  {"Lmax", "0.45"},
                {"Amin", "0"},           {"Amax", "0.55"},      {"PinCount", "8"}, {"Pitch", "0.8"}};
    }

    bool Fill(const TCells& Cells) {
        Controller->ClearGenerator();
        Messages.Clear();
        TPackage Package(1);
        for (const auto& [Name, Value] : Cells) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }

    TFootprintGenerator_ChipArray& Generator() {
        return static_cast<TFootprintGenerator_ChipArray&>(*Controller->Generator());
    }
    TChipArrayPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TChipArrayFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_ChipArray> Controller =
        TGeneratorController::Make<TGeneratorController_ChipArray>();
};

// Catches a controller of another type or reading the store, a column not reaching its field, the
// row's pitch not becoming the lands', and switches left off.
TEST_F(ChipArrayControllerTest, RowIntoRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_ChipArray);
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 34);
    EXPECT_EQ(Generator().StoreMode(), eStoreMode_Batch);
    Fp().CalculateFootprint = false;
    ASSERT_TRUE(Fill(With(Row(), {{"Amax", "0.553"}, {"Pitch", "0.5"}, {"DrawingNote", "see drawing"}})));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Pkg().HullType(), htFlat);
    EXPECT_EQ(Pkg().Dmin, 3.1L);
    EXPECT_EQ(Pkg().Emax, 1.7L);
    EXPECT_EQ(Pkg().Bmin, 0.3L);
    EXPECT_EQ(Pkg().Lmax, 0.45L);
    EXPECT_EQ(Pkg().Amax, 0.553L);
    EXPECT_EQ(Pkg().PinCount, 8);
    EXPECT_EQ(Pkg().Pitch, 0.5L);
    EXPECT_EQ(Fp().Pref, 0.5L);
    EXPECT_NEAR(Fp().MaxHeight(), 0.56L, 1e-12L);
    EXPECT_EQ(Fp().DrawingNote(), "See DrawingNote");
    for (const TFootprintSwitch& Switch : cFootprintSwitches) EXPECT_TRUE(Fp().*Switch.Member) << Switch.Name;
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "CAF-50P320X160-8N");
}

// Catches the row's letter lost to the shape's preset, the preset loaded after the row's sizes
// (wiping them), a small letter kept as it is rather than as its capital, and other text taken for
// a letter.
TEST_F(ChipArrayControllerTest, ShapeAndLetter) {
    ASSERT_TRUE(Fill(With(Row(), {{"PackageType", "concave"}, {"DensityLevel", "L"}})));
    EXPECT_EQ(Pkg().HullType(), htConcave);
    EXPECT_EQ(Pkg().Dmin, 3.1L);
    EXPECT_EQ(Pkg().DensityLevel, "L");
    EXPECT_EQ(Pkg().JTMin, 0.35L);
    EXPECT_EQ(Pkg().JHMin, -0.10L);
    EXPECT_EQ(Pkg().CYExcess, 0.10L);
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "CAC-80P320X160-8L");

    ASSERT_TRUE(Fill(With(
        Row(), {{"PackageType", "ConvexS"}, {"DensityLevel", "n"}, {"B1min", "0.4"}, {"B1max", "0.6"}})));
    EXPECT_EQ(Pkg().DensityLevel, "N");
    EXPECT_EQ(Pkg().JTMin, 0.45L);  // N's, not the preset letter M's
    EXPECT_EQ(Pkg().B1min, 0.4L);
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "CAC-80P320X160-8N");

    EXPECT_FALSE(Fill(With(Row(), {{"PackageType", "Oval"}, {"DensityLevel", "Nominal"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{
                  "Error: Invalid quantity \"Nominal\" in field \"DensityLevel\": expected M, N or L (0)"});
    EXPECT_EQ(Pkg().HullType(), htFlat);
    EXPECT_EQ(Pkg().DensityLevel, "N");  // the preset's
}

// Catches missing or bad values that pass, and the end widths read on the rows of shapes that
// have no wide ends (a flat row without them, or with one that is no number, succeeds without a
// word) or passing those of the shape that draws from them.
TEST_F(ChipArrayControllerTest, MissingAndBadValues) {
    struct TCase {
        const char* What;
        TCells Cells;
        bool Passed;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> Cases = {
        {"flat without end widths", Without(Row(), {"B1min", "B1max"}), true, {}},
        {"bad end width on flat ends", With(Row(), {{"B1min", "0,4"}}), true, {}},
        {"wide ends without end widths",
         With(Without(Row(), {"B1max"}), {{"PackageType", "ConvexS"}}),
         false,
         {"Error: Field \"B1max\" not found (1)"}},
        {"bad end width on wide ends",
         With(Row(), {{"PackageType", "ConvexS"}, {"B1min", "0,4"}}),
         false,
         {"Error: Invalid quantity \"0,4\" in Real field \"B1min\": expected a length in "
          "millimetres, such as 7 or 1.27 (0)"}},
        {"shape and letter",
         Without(Row(), {"PackageType", "DensityLevel"}),
         false,
         {"Error: Field \"PackageType\" not found (1)", "Error: Field \"DensityLevel\" not found (1)"}},
        {"pins and pitch",
         With(Row(), {{"PinCount", "8.5"}, {"Pitch", "x"}}),
         false,
         {"Error: Invalid quantity \"8.5\" in Integer field \"PinCount\": expected a whole number, such as 8 "
          "(0)",
          "Error: Invalid quantity \"x\" in Real field \"Pitch\": expected a length in "
          "millimetres, such as 7 or 1.27 (0)"}},
        {"sizes",
         Without(Row(), {"Dmax", "Amin"}),
         false,
         {"Error: Field \"Dmax\" not found (1)", "Error: Field \"Amin\" not found (1)"}},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Fill(Case.Cells), Case.Passed) << Case.What;
        EXPECT_EQ(MessageTexts(), Case.Messages) << Case.What;
    }
}

// Catches a land, goal or pin-order column of the other families read from a chip-array row.
TEST_F(ChipArrayControllerTest, NoOverrides) {
    ASSERT_TRUE(Fill(
        With(Row(), {{"Z", "9"}, {"X", "9"}, {"JTmin", "0.9"}, {"CYExcess", "2"}, {"PinOrder", "8,7"}})));
    Generator().CalculateEverything();
    EXPECT_LT(Fp().Zmax, 3);
    EXPECT_NEAR(Fp().X, 0.4L, 1e-12L);
    EXPECT_EQ(Pkg().JTMin, 0.45L);
    EXPECT_FALSE(Fp().PinOrderGiven());
}

}  // namespace
}  // namespace tessaly
