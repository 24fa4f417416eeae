#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/dfn/GeneratorController_DFN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// The stored defaults as a package-list row (with a minimum height below the maximum).
TColumns DFN3Row() {
    return {{"Dmin", "0.55"},     {"Dmax", "0.65"},  {"Emin", "0.95"}, {"Emax", "1.05"},  {"b1min", "0.1"},
            {"b1max", "0.2"},     {"L1min", "0.2"},  {"L1max", "0.3"}, {"b2min", "0.45"}, {"b2max", "0.55"},
            {"L2min", "0.2"},     {"L2max", "0.3"},  {"Amax", "0.45"}, {"Amin", "0.4"},   {"A1max", "0.05"},
            {"A1min", "0"},       {"PinCount", "3"}, {"e1", "0.65"},   {"e2", "0.325"},   {"e", "0.35"},
            {"DensityLevel", "N"}};
}

TColumns Replaced(TColumns Columns, const std::string& Name, const std::string& Value) {
    for (auto& Column : Columns)
        if (Column.first == Name) Column.second = Value;
    return Columns;
}

TColumns Without(TColumns Columns, std::initializer_list<std::string> Names) {
    Columns.erase(std::remove_if(Columns.begin(), Columns.end(),
                                 [&](const auto& C) {
                                     return std::find(Names.begin(), Names.end(), C.first) != Names.end();
                                 }),
                  Columns.end());
    return Columns;
}

class DFNControllerTest : public ::testing::Test {
protected:
    bool Fill(TColumns Columns, const TColumns& More = {}) {
        Columns.insert(Columns.end(), More.begin(), More.end());
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TFootprintGenerator_DFN& Generator() { return Controller->DFNGenerator(); }
    TDFNPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TDFNFootprintDefinition& Fp() { return *Generator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_DFN> Controller =
        TGeneratorController::Make<TGeneratorController_DFN>();
};

// Catches a column read into the wrong field, the package type not following the pin count, switches
// left off and land columns read: the worked example from a row.
TEST_F(DFNControllerTest, RowGivesTheWorkedExample) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_DFN);
    Fp().CalculateFootprint = false;
    ASSERT_TRUE(Fill(DFN3Row(), {{"X", "9"}, {"Y1", "9"}})) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Fp().CompSubType, 1);
    EXPECT_TRUE(Fp().CalculateFootprint);
    EXPECT_NEAR(Fp().MaxHeight(), 0.45L, 1e-12L);
    Generator().CalculateEverything();
    EXPECT_NEAR(Fp().Y1, 0.35L, 1e-12L);
    EXPECT_EQ(Generator().Footprint(), "DFN65P100X45-3N");
}

// Catches a right lead column left of the body centre refused: e2 below zero is the row's own, and
// the pattern is calculated with it.
TEST_F(DFNControllerTest, RightColumnLeftOfTheCentreIsTakenAsGiven) {
    ASSERT_TRUE(Fill(Replaced(DFN3Row(), "e2", "-0.1"))) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().e2, -0.1L);
    Generator().CalculateEverything();
    EXPECT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Fp().C2, -0.1L);
}

// Catches the columns a 2-lead package does not draw left unrequired, and reading that stops at the
// first missing column.
TEST_F(DFNControllerTest, EveryColumnIsRequired) {
    EXPECT_FALSE(Fill(Without(Replaced(DFN3Row(), "PinCount", "2"), {"b1min", "L1max", "e"})));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error: Field \"b1min\" not found (1)",
                                                        "Error: Field \"L1max\" not found (1)",
                                                        "Error: Field \"e\" not found (1)"}));
    EXPECT_EQ(Fp().CompSubType, 0);
}

struct TPinCountCase {
    const char* Count;
    std::vector<std::string> Messages;
};

class DFNPinCountTest : public DFNControllerTest, public ::testing::WithParamInterface<TPinCountCase> {};

// Catches a pin count the family does not draw let through (or taken for the start value), and the
// density level read after it.
TEST_P(DFNPinCountTest, OutsideTwoToFourStopsTheRow) {
    EXPECT_FALSE(Fill(Replaced(Replaced(DFN3Row(), "PinCount", GetParam().Count), "DensityLevel", "Q")));
    EXPECT_EQ(MessageTexts(), GetParam().Messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Counts, DFNPinCountTest, ::testing::Values(
    TPinCountCase{"5", {"Error: Field \"PinCount\" is 5. It must be 2, 3, or 4 (0)"}},
    TPinCountCase{"0", {"Error: Field \"PinCount\" is 0. It must be 2, 3, or 4 (0)"}},
    TPinCountCase{"-3", {"Error: Field \"PinCount\" is -3. It must be 2, 3, or 4 (0)"}}));
// clang-format on

// Catches a row without a density level failed, or one at another level than the start value.
TEST_F(DFNControllerTest, DensityLevelIsOptional) {
    ASSERT_TRUE(Fill(Without(DFN3Row(), {"DensityLevel"}))) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().DensityLevel, 1);

    Controller->ClearGenerator();
    ASSERT_TRUE(Fill(Replaced(DFN3Row(), "DensityLevel", "L")));
    EXPECT_EQ(Pkg().DensityLevel, 2);

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(Replaced(DFN3Row(), "DensityLevel", "Q")));
    EXPECT_EQ(MessageTexts().size(), 1u);
}

}  // namespace
}  // namespace tessaly
