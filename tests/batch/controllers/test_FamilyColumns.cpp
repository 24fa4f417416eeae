#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "batch/controllers/FamilyColumns.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// ---- Records of the tests' own: a four-sided pattern ----

struct TQuadPackage : TPackageDefinition {
    long double Amax = 0, A1min = 0;
    static const TStoredFieldTable<TQuadPackage>& StoredFields() {
        using B = TPackageDefinition;
        static const TStoredFieldTable<TQuadPackage> Table = {
            {"Amax", &TQuadPackage::Amax, 0.0L},
            {"A1min", &TQuadPackage::A1min, 0.0L},
            {"JTmin", &B::JTmin, 0.0L},
            {"JHmin", &B::JHmin, 0.0L},
            {"JSmin", &B::JSmin, 0.0L},
            {"F", &B::F, 0.0L},
            {"P", &B::P, 0.0L},
        };
        return Table;
    }
};

struct TQuadFootprint : TFootprintDefinition {
    long double ZEmax = 0, ZDmax = 0, GEmin = 0, GDmin = 0, Xmax = 0, Yref = 0, CEref = 0, CDref = 0;
    bool ZmaxGiven = false, GminGiven = false, XmaxGiven = false, YrefGiven = false, CrefGiven = false;
    static const TStoredFieldTable<TQuadFootprint>& StoredFields() {
        using B = TFootprintDefinition;
        using R = TQuadFootprint;
        // clang-format off
        static const TStoredFieldTable<TQuadFootprint> Table = {
            {"ZE", &R::ZEmax, 0.0L}, {"ZD", &R::ZDmax, 0.0L}, {"GE", &R::GEmin, 0.0L}, {"GD", &R::GDmin, 0.0L},
            {"X", &R::Xmax, 0.0L},   {"Y", &R::Yref, 0.0L},   {"CE", &R::CEref, 0.0L}, {"CD", &R::CDref, 0.0L},
            {"CYExcess", &B::CYExcess, 0.0L},
            {"V1", &B::V1ref, 0.0L}, {"V2", &B::V2ref, 0.0L}, {"R1", &B::R1ref, 0.0L}, {"R2", &B::R2ref, 0.0L},
            {"A", &B::Aref, 0.0L},   {"B", &B::Bref, 0.0L},   {"E2t", &B::E2tref, 0.0L}, {"D2t", &B::D2tref, 0.0L},
        };
        // clang-format on
        return Table;
    }
};

TPackage MakeRow(const std::map<std::string, std::string>& Values) {
    TPackage Row(1);
    for (const auto& [Name, Value] : Values) Row.SetState_Value(Name, Value);
    return Row;
}

// ---- Land values of a four-sided pattern ----

// Catches one span of a land taken without the others (the chain would mix a given and a computed
// span) or refused without saying which it needs, the thermal land not marked given, and a group
// read that the row does not have.
TEST(FamilyColumns, QuadLandGroupsAreReadWhole) {
    const TPackage Package = MakeRow({{"ZD", "24.1"}, {"CE", "16.9"}, {"E2t", "6"}, {"D2t", "6.5"}});
    TMessageManager Messages;
    TBatchRow Row(Package, &Messages);
    TQuadPackage Pkg;
    TQuadFootprint Fp;
    ReadLandOverrides(Row, Pkg, Fp,
                      QuadLandOverrides<TQuadFootprint>({}, {ThermalLandOverride<TQuadFootprint>()}));
    EXPECT_TRUE(Fp.ZmaxGiven && Fp.GminGiven && Fp.YrefGiven && Fp.CrefGiven && Fp.ThermalPadGiven);
    EXPECT_FALSE(Fp.XmaxGiven || Fp.CYExcessGiven || Fp.CourtyardGiven || Fp.AssemblyGiven);
    EXPECT_TRUE(Fp.CalculateDefaultTolerances);
    EXPECT_EQ(Fp.ZDmax, 24.1L);
    EXPECT_EQ(Fp.D2tref, 6.5L);
    EXPECT_FALSE(Row.Passed());
    EXPECT_EQ(test::MessageTexts(Messages, true),
              (std::vector<std::string>{
                  "Error: ZD is given, so ZE, GE, GD and Y are needed (1)",
                  "Error: CE is given, so CD is needed (1)",
              }));
}

struct TQuadGoalsCase {
    const char* What;
    std::map<std::string, std::string> Row;
    TFilletGoalsRead Outcome;
};

class QuadFilletGoalsTest : public ::testing::TestWithParam<TQuadGoalsCase> {};

// Catches a toe goal taken as unnecessary when only one of the two outer spans is given.
TEST_P(QuadFilletGoalsTest, AGoalIsReplacedOnlyByBothSpans) {
    const TQuadGoalsCase& Case = GetParam();
    const TPackage Package = MakeRow(Case.Row);
    TBatchRow Row(Package, nullptr);
    TQuadPackage Pkg;
    TQuadFootprint Fp;
    EXPECT_EQ(
        ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"ZE", "ZD"}}, {"JHmin", {"GE", "GD"}}, {"JSmin", {"X"}}},
                        eNotReadWhenReplaced),
        Case.Outcome);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, QuadFilletGoalsTest, ::testing::Values(
    TQuadGoalsCase{"one outer span", {{"JHmin", "0.3"}, {"JSmin", "0.02"}, {"ZE", "18"}}, eFilletGoals_Incomplete},
    TQuadGoalsCase{"both outer spans", {{"JHmin", "0.3"}, {"JSmin", "0.02"}, {"ZE", "18"}, {"ZD", "24"}},
                   eFilletGoals_Used},
    TQuadGoalsCase{"bad goal of both spans not read", {{"JTmin", "?"}, {"JHmin", "0.3"}, {"JSmin", "0.02"},
                                                      {"ZE", "18"}, {"ZD", "24"}}, eFilletGoals_Used}));
// clang-format on

// ---- The thermal pad's settings ----

// Catches a half of a pair left at its old value, the gap's default not taken, and a bad count that
// does not fail the row.
TEST(FamilyColumns, ThermalPadColumnsReadPairsWholeAndDefaultTheGap) {
    const TPackage Package = MakeRow({{"ViaCountE", "3"}, {"Y_Paste", "0.8"}, {"FillCountD", "x"}});
    TMessageManager Messages;
    TBatchRow Row(Package, &Messages);
    TFootprintDefinition Fp;
    ReadThermalPadColumns(Row, Fp, 0.1L);
    EXPECT_EQ(Fp.ViaCountE, 3);
    EXPECT_EQ(Fp.Y_Paste, 0.8L);
    EXPECT_EQ(Fp.Fill_Gap, 0.1L);
    EXPECT_FALSE(Row.Passed());
    EXPECT_EQ(test::MessageTexts(Messages, true),
              (std::vector<std::string>{"Error: Field \"X_Paste\" not found (1)",
                                        "Error: Field \"FillCountE\" not found (1)",
                                        "Error: Invalid quantity \"x\" in Integer field \"FillCountD\": "
                                        "expected a whole number, such as 8 (0)"}));
}

// Catches a via count below zero refused: any count of 0 or less lets the pad's size decide, in
// hexadecimal too; and a fill count below zero let through where it is no count.
TEST(FamilyColumns, ViaCountsOfZeroOrLessAreTakenAsGiven) {
    const TPackage Package = MakeRow({{"ViaCountE", "-1"}, {"ViaCountD", "-0x2"}});
    TBatchRow Row(Package, nullptr);
    TFootprintDefinition Fp;
    Fp.ViaCountE = Fp.ViaCountD = 5;
    ReadThermalPadColumns(Row, Fp, 0.1L);
    EXPECT_TRUE(Row.Passed());
    EXPECT_EQ(Fp.ViaCountE, -1);
    EXPECT_EQ(Fp.ViaCountD, -2);

    const TPackage Fills = MakeRow({{"FillCountE", "-1"}, {"FillCountD", "2"}});
    TBatchRow FillRow(Fills, nullptr);
    ReadThermalPadColumns(FillRow, Fp, 0.1L);
    EXPECT_FALSE(FillRow.Passed());
}

// ---- Pin 1 ----

struct TPin1Case {
    const char* What;
    std::map<std::string, std::string> Row;
    TPin1Match Match;
    bool Answer;
    const char* Pin1;  // afterwards
    bool Passed;
};

class Pin1CodeTest : public ::testing::TestWithParam<TPin1Case> {};

// Catches a code matched in the wrong letter case for the family, a lower-case code stored as
// typed, and a missing column that passes the row.
TEST_P(Pin1CodeTest, MatchesTheFamilysCodes) {
    const TPin1Case& Case = GetParam();
    const TPackage Package = MakeRow(Case.Row);
    TBatchRow Row(Package, nullptr);
    std::string Pin1 = "S";
    EXPECT_EQ(ReadPin1Code(Row, Pin1, {"S2", "C1"}, Case.Match), Case.Answer);
    EXPECT_EQ(Pin1, Case.Pin1);
    EXPECT_EQ(Row.Passed(), Case.Passed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Pin1CodeTest, ::testing::Values(
    TPin1Case{"any case", {{"Pin1", "c1"}}, ePin1Match_AnyCase, true, "C1", true},
    TPin1Case{"exact", {{"Pin1", "c1"}}, ePin1Match_Exact, false, "c1", true},
    TPin1Case{"exact match", {{"Pin1", "S2"}}, ePin1Match_Exact, true, "S2", true},
    TPin1Case{"other code", {{"Pin1", "S"}}, ePin1Match_AnyCase, false, "S", true},
    TPin1Case{"missing", {}, ePin1Match_AnyCase, false, "", false}));
// clang-format on

// ---- Heights ----

struct THeightsCase {
    const char* What;
    std::map<std::string, std::string> Row;
    long double Amax, A1min;
    bool Passed;
};

class HeightsTest : public ::testing::TestWithParam<THeightsCase> {};

// Catches the package height taken as the overall height, the standoff default not applied, and a
// row without either height that passes.
TEST_P(HeightsTest, OverallHeightOrStandoffPlusPackageHeight) {
    const THeightsCase& Case = GetParam();
    const TPackage Package = MakeRow(Case.Row);
    TBatchRow Row(Package, nullptr);
    TQuadPackage Pkg;
    Pkg.Amax = 9;
    ReadHeightsOrPackageHeight(Row, Pkg, 0.25L);
    EXPECT_EQ(Pkg.Amax, Case.Amax);
    EXPECT_EQ(Pkg.A1min, Case.A1min);
    EXPECT_EQ(Row.Passed(), Case.Passed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, HeightsTest, ::testing::Values(
    THeightsCase{"both", {{"Amax", "3.1"}, {"A1min", "0.3"}, {"A2max", "5"}}, 3.1L, 0.3L, true},
    THeightsCase{"package height not read beside the overall height", {{"Amax", "3.1"}, {"A2max", "-"}}, 3.1L, 0.25L, true},
    THeightsCase{"package height", {{"A2max", "2.8"}}, 0.25L + 2.8L, 0.25L, true},
    THeightsCase{"package height on a standoff", {{"A2max", "2.8"}, {"A1min", "0.1"}}, 0.1L + 2.8L, 0.1L, true},
    THeightsCase{"neither", {{"A1min", "0.1"}}, 9, 0.1L, false}));
// clang-format on

}  // namespace
}  // namespace tessaly
