#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SIPRows.h"
#include "families/sip/GeneratorController_SIP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;
using test::MakeRow;
using test::SIP9Row;

class SIPControllerTest : public ::testing::Test {
protected:
    bool Fill(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_SIP>();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }
    TSIPPackageDefinition& Pkg() { return *Controller->SIPGenerator().PackageDef(); }
    TSIPFootprintDefinition& Fp() { return *Controller->SIPGenerator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_SIP> Controller;
};

// Catches a column read into the wrong field and a land value marked given that the row lacks.
TEST_F(SIPControllerTest, RowFillsTheRecords) {
    ASSERT_TRUE(Fill(SIP9Row())) << Texts()[0];
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SIP);
    EXPECT_EQ(Pkg().PinCount, 9);
    EXPECT_EQ(Pkg().Pitch1, 20.32L);
    EXPECT_EQ(Pkg().L1max, 1.02L);
    EXPECT_TRUE(Pkg().L1maxGiven);
    EXPECT_EQ(Pkg().H2max, 1.39L);
    EXPECT_EQ(Pkg().cmax, 0.30L);
    EXPECT_FALSE(Fp().MaxHeightGiven || Fp().StandoffHeightGiven || Fp().DrillSizeGiven || Fp().XrefGiven ||
                 Fp().YrefGiven || Fp().CrefGiven || Fp().PrefGiven || Fp().QrefGiven);
}

// Catches a required column not reported, the halves of a range not needing each other (named as
// needed because the other is given, after the columns needed anyway), and the reading stopping at
// the first bad column.
TEST_F(SIPControllerTest, EveryMissingColumnIsNamed) {
    EXPECT_FALSE(Fill(MakeRow({{"B1min", "0.5"}, {"Pmax", "3"}})));
    EXPECT_EQ(
        Texts(),
        (std::vector<std::string>{
            "Error: Field \"Emax\" not found (1)", "Error: Field \"Bmin\" not found (1)",
            "Error: Field \"Bmax\" not found (1)", "Error: Field \"Hmax\" not found (1)",
            "Error: Field \"H2min\" not found (1)", "Error: Field \"H2max\" not found (1)",
            "Error: Field \"AbsentPins\" not found (1)", "Error: Field \"PinCount\" not found (1)",
            "Error: Field \"Pitch\" not found (1)", "Error: Field \"Pitch1\" not found (1)",
            "Error: B1min is given, so B1max is needed (1)", "Error: Pmax is given, so Pmin is needed (1)",
            "Error: Field \"L1min\", \"StandoffHeight\" or fields \"Amin\" and \"Dmax\" must be given (1)",
            "Error: Field \"Amax\", \"MaxHeight\" or fields \"Dmax\" and \"L1max\" must be given (1)"}));
}

struct TReplaceCase {
    const char* Label;
    test::TRowValues Given;
    std::vector<const char*> Removed;
    bool Passes;
};

class SIPReplaceTest : public SIPControllerTest, public ::testing::WithParamInterface<TReplaceCase> {};

// Catches a package column still required although the row's values replace it, and one let go
// although they do not.
TEST_P(SIPReplaceTest, ValuesReplacePackageColumns) {
    const TReplaceCase& Case = GetParam();
    TPackage Row = SIP9Row();
    for (const char* Name : Case.Removed) Row = ChangeRow(Row, {}, {Name});
    Row = ChangeRow(Row, Case.Given);
    EXPECT_EQ(Fill(Row), Case.Passes) << (Texts().empty() ? "" : Texts()[0]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Columns, SIPReplaceTest, ::testing::Values(
    TReplaceCase{"LengthForEmax", {{"R1", "2.5"}, {"R2", "23"}, {"A", "2.5"}, {"B", "23"}}, {"Emax"}, true},
    TReplaceCase{"StandoffForL1min", {{"StandoffHeight", "0.5"}}, {"L1min"}, true},
    TReplaceCase{"AminAndDmaxForL1min", {{"Amin", "5.3"}}, {"L1min"}, true},
    TReplaceCase{"HeightForAmax", {{"MaxHeight", "6"}}, {"Amax"}, true},
    TReplaceCase{"DmaxAndL1maxForAmax", {}, {"Amax"}, true},
    TReplaceCase{"PadsForLeadWidth", {{"X", "1.2"}, {"Y", "1.2"}}, {"Bmin", "Bmax"}, true},
    TReplaceCase{"OnePadSizeIsNotEnough", {{"X", "1.2"}}, {"Bmin", "Bmax"}, false},
    TReplaceCase{"HalfARangeNeedsTheOther", {{"X", "1.2"}, {"Y", "1.2"}}, {"Bmin"}, false},
    TReplaceCase{"NearFaceForRow", {{"Nmin", "0.9"}, {"Nmax", "1.0"}}, {"H2min", "H2max"}, true},
    TReplaceCase{"CForRow", {{"C", "1.2"}}, {"H2min", "H2max"}, true},
    TReplaceCase{"HoleNeedsBothEnds", {{"Pmin", "3.0"}}, {}, false}),
    [](const ::testing::TestParamInfo<TReplaceCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a group read half or without its flags: "P" alone sets both hole flags and needs "Q".
TEST_F(SIPControllerTest, LandValuesSetTheirFlags) {
    EXPECT_FALSE(
        Fill(ChangeRow(SIP9Row(), {{"P", "3.2"}, {"MaxHeight", "6.123"}, {"StandoffHeight", "0.4"}})));
    EXPECT_TRUE(Fp().PrefGiven);
    EXPECT_TRUE(Fp().QrefGiven);
    EXPECT_EQ(Fp().Pref, 3.2L);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: P is given, so Q is needed (1)"});
    EXPECT_TRUE(Fp().MaxHeightGiven);
    EXPECT_NEAR(Fp().MaxHeight(), 6.13L, 1e-12L);  // on 0.01, up
    EXPECT_TRUE(Fp().StandoffHeightGiven);
    EXPECT_EQ(Fp().StandoffHeight(), 0.4L);
}

}  // namespace
}  // namespace tessaly
