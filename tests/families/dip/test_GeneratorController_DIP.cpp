#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DIPRows.h"
#include "families/dip/GeneratorController_DIP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;
using test::MakeRow;
using test::PDIP8Row;

class DIPControllerTest : public ::testing::Test {
protected:
    bool Fill(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_DIP>();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }
    TDIPPackageDefinition& Pkg() { return *Controller->DIPGenerator().PackageDef(); }
    TDIPFootprintDefinition& Fp() { return *Controller->DIPGenerator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_DIP> Controller;
};

// Catches a column read into the wrong field, the height not taken from Amax, and a land value
// marked given that the row did not give.
TEST_F(DIPControllerTest, RowFillsTheRecords) {
    ASSERT_TRUE(Fill(PDIP8Row()));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_DIP);
    EXPECT_EQ(Pkg().PinCount, 8);
    EXPECT_EQ(Pkg().Pitch, 2.54L);
    EXPECT_EQ(Pkg().RowSpacing, 7.62L);
    EXPECT_EQ(Pkg().Emin, 6.10L);
    EXPECT_EQ(Pkg().Dmax, 10.16L);
    EXPECT_EQ(Pkg().Bmax, 0.56L);
    EXPECT_EQ(Pkg().cmin, 0.20L);
    EXPECT_EQ(Pkg().A1min, 0.38L);
    EXPECT_NEAR(Fp().MaxHeight(), 5.33L, 1e-12L);
    EXPECT_EQ(Fp().PackageType, eDIP_Normal);
    EXPECT_FALSE(Fp().DrillSizeGiven || Fp().XrefGiven || Fp().YrefGiven || Fp().CrefGiven ||
                 Fp().AssemblyGiven || Fp().SilkscreenGiven || Fp().CourtyardGiven || Fp().CYExcessGiven);
    EXPECT_TRUE(Fp().AbsentPins().empty());
}

// Catches a required column that is not reported, one reported that a land value replaces, and a
// row that stops at its first bad column.
TEST_F(DIPControllerTest, EveryMissingColumnIsNamed) {
    const TPackage Row = MakeRow({{"Emin", "6.1"}, {"Dmin", "9"}});
    EXPECT_FALSE(Fill(Row));
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "Error: Field \"Emax\" not found (1)", "Error: Field \"Dmax\" not found (1)",
                  "Error: Field \"Bmax\" not found (1)", "Error: Field \"RowSpacing\" not found (1)",
                  "Error: Field \"Amax\" not found (1)", "Error: Field \"A1min\" not found (1)",
                  "Error: Field \"AbsentPins\" not found (1)", "Error: Field \"PinCount\" not found (1)",
                  "Error: Field \"Pitch\" not found (1)"}));
}

struct TReplaceCase {
    const char* Label;
    test::TRowValues Given;
    const char* Removed;
    bool Passes;
};

class DIPReplaceTest : public DIPControllerTest, public ::testing::WithParamInterface<TReplaceCase> {};

// Catches a package column still required although the row's land values replace it, and one let
// go although they do not.
TEST_P(DIPReplaceTest, LandValuesReplacePackageColumns) {
    const TReplaceCase& Case = GetParam();
    EXPECT_EQ(Fill(ChangeRow(PDIP8Row(), Case.Given, {Case.Removed})), Case.Passes) << Texts()[0];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Columns, DIPReplaceTest, ::testing::Values(
    TReplaceCase{"AssemblyWidthForEmax", {{"A", "7"}, {"B", "10"}}, "Emax", true},
    // Peg leads (a silkscreen wider than the rows) need the silkscreen and courtyard widths too.
    TReplaceCase{"PegNeedsMoreForEmax", {{"A", "7"}, {"B", "10"}, {"R1", "8"}, {"R2", "10"}, {"C", "7.62"}}, "Emax", false},
    TReplaceCase{"PegWidthsForEmax", {{"A", "7"}, {"B", "10"}, {"R1", "8"}, {"R2", "10"}, {"V1", "9"}, {"V2", "11"},
                                      {"C", "7.62"}}, "Emax", true},
    TReplaceCase{"LengthsForDmax", {{"A", "7"}, {"B", "10"}, {"R2", "10"}, {"V1", "9"}, {"V2", "11"}, {"R1", "5"}}, "Dmax", true},
    TReplaceCase{"LengthsNeedCourtyard", {{"A", "7"}, {"B", "10"}, {"R1", "5"}, {"R2", "10"}}, "Dmax", false},
    TReplaceCase{"DrillForBmax", {{"DrillSize", "0.9"}}, "Bmax", true},
    TReplaceCase{"CForRowSpacing", {{"C", "7.62"}}, "RowSpacing", true},
    TReplaceCase{"AmaxAlwaysNeeded", {{"MaxHeight", "5"}}, "Amax", false}),
    [](const ::testing::TestParamInfo<TReplaceCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a bad value in a column that is not required passing unreported, and an empty cell in a
// required one taken as 0.
TEST_F(DIPControllerTest, BadValuesAreReportedWhereverTheyAre) {
    EXPECT_FALSE(Fill(ChangeRow(PDIP8Row(), {{"cmin", "thin"}, {"Pitch", ""}, {"PinCount", "8x"}})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Error: Invalid quantity \"thin\" in Real field \"cmin\": expected a length in "
                           "millimetres, such as 7 or 1.27 (0)",
                           "Error: Invalid quantity \"8x\" in Integer field \"PinCount\": expected a whole "
                           "number, such as 8 (0)",
                           "Error: Invalid quantity \"\" in Real field \"Pitch\": expected a length in "
                           "millimetres, such as 7 or 1.27 (0)"}));
}

// Catches a land value read without its flag (the chain would recalculate it), a group read half,
// and the absent pins not reaching the footprint.
TEST_F(DIPControllerTest, LandValuesSetTheirFlags) {
    ASSERT_TRUE(Fill(ChangeRow(PDIP8Row(), {{"X", "1.6"}, {"CYExcess", "0.5"}, {"AbsentPins", "2, 7"}})));
    EXPECT_TRUE(Fp().XrefGiven);
    EXPECT_EQ(Fp().Xref, 1.6L);
    EXPECT_FALSE(Fp().YrefGiven);
    EXPECT_TRUE(Fp().CYExcessGiven);
    EXPECT_EQ(Fp().CYExcess, 0.5L);
    EXPECT_EQ(Fp().AbsentPins(), (std::vector<std::string>{"2", "7"}));

    EXPECT_FALSE(Fill(ChangeRow(PDIP8Row(), {{"V1", "10"}})));
    EXPECT_TRUE(Fp().CourtyardGiven);
    EXPECT_EQ(Texts().back(), "Error: V1 is given, so V2 is needed (1)");
}

}  // namespace
}  // namespace tessaly
