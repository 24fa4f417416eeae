#include <gtest/gtest.h>

#include "CANFMRows.h"
#include "families/canfm/GeneratorController_CANFM.h"

namespace tessaly {
namespace {

using test::TO3FourLeadRow;
using test::TO3Row;
using test::TRowCase;

class CANFMRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain never reads (a row refused that the family makes), a can
// drawn with no radius, and a refusal that names a derived radius the row did not give.
TEST_P(CANFMRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_CANFM>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CANFMRowCaseTest, ::testing::Values(
    // The can up to Amax 8.51 on 0.05; two leads and two mounting holes.
    TRowCase{.Label = "TO3", .Base = TO3Row, .Changes = {}, .Pads = 4, .Top = 8.55L},
    // Dmax, D1max and Emax each size the flange or the can alone: a bound below 0 is no size, a
    // minimum above its maximum the pair turned round.
    TRowCase{.Label = "DminBelowZeroIsRefused", .Base = TO3Row, .Changes = {{"Dmin", "-1"}},
             .Made = false, .Says = {"Invalid quantity -1 in field Dmin: a length cannot be negative"}},
    TRowCase{.Label = "CanTurnedRound", .Base = TO3Row, .Changes = {{"D1min", "30"}},
             .Made = false, .Says = {"Invalid range in fields D1min and D1max: the minimum 30"}},
    TRowCase{.Label = "EminBelowZeroIsRefused", .Base = TO3Row, .Changes = {{"Emin", "-1"}},
             .Made = false, .Says = {"Invalid quantity -1 in field Emin: a length cannot be negative"}},
    TRowCase{.Label = "CanOfNoDiameter", .Base = TO3Row, .Changes = {{"D1max", "0"}}, .Removed = {"D1min"},
             .Made = false, .Says = {"no radius", "D1max"}},
    TRowCase{.Label = "Dmax0SaysWhy", .Base = TO3Row, .Changes = {{"Dmax", "0"}}, .Removed = {"Dmin"}, .Made = false,
             .Says = {"Invalid quantity 0 in field Dmax: a Dmax of 0 takes the flange ends' radius from R3max, and "
                      "the row gives no R3max"},
             .Unsaid = {"field R3"}},
    TRowCase{.Label = "Emax0SaysWhy", .Base = TO3Row, .Changes = {{"Emax", "0"}}, .Removed = {"Emin"},
             .Made = false, .Says = {"Invalid quantity 0 in field Emax: the flange width Emax must be above 0"},
             .Unsaid = {"field R "}},
    // Rmax 0 takes the middle radius from Emax: without one, the refusal says so of the row's Rmax.
    TRowCase{.Label = "Rmax0WithoutEmaxSaysWhy", .Base = TO3Row, .Changes = {{"Rmin", "12.57"}, {"Rmax", "0"}},
             .Removed = {"Emin", "Emax"}, .Made = false,
             .Says = {"Invalid quantity 0 in field Rmax: an Rmax of 0 takes the flange's middle radius from Emax, "
                      "and the row gives no Emax"},
             .Unsaid = {"field R "}},
    // The ends' radius is R3max's alone: the flange's length is no value at fault.
    TRowCase{.Label = "R3maxBelow0IsNamedAlone", .Base = TO3Row, .Changes = {{"R3max", "-1"}}, .Made = false,
             .Says = {"Invalid quantity -1 in field R3max: a length cannot be negative"},
             .Unsaid = {"39.37", "field Dmax"}},
    // (Dmax rounded up to 0.1, less Q's mean 30.15) / 2 is no radius: refused in its own words,
    // naming the row's columns it came from, and nothing written.
    TRowCase{.Label = "FlangeShorterThanItsHoles", .Base = TO3Row, .Changes = {{"Dmax", "-1"}}, .Made = false,
             .Says = {"Dmax must be greater than Qref, error calculating R3 (columns Dmax, Qmin, Qmax)"}},
    TRowCase{.Label = "LeadAngleBelow0", .Base = TO3FourLeadRow, .Changes = {{"Alpha", "-45"}}, .Made = false,
             .Says = {"Invalid quantity -45 in field Alpha: the first lead's angle cannot be negative"},
             .Unsaid = {"length"}},
    // The holes' circles drawn from P, 0 across.
    TRowCase{.Label = "HolesOfNoDiameter", .Base = TO3Row, .Changes = {{"P", "0"}},
             .Made = false, .Says = {"Invalid quantity 0 in field P"}},
    // The holes' distance and the lead column's are read only as their means.
    TRowCase{.Label = "MeansTurnedRound", .Base = TO3Row,
             .Changes = {{"Qmin", "30.40"}, {"Qmax", "29.90"}, {"Smin", "17.00"}, {"Smax", "16.80"}},
             .Pads = 4, .Top = 8.55L},
    // The holes' drill reads Pmax alone: turned round, the holes would be drilled smaller.
    TRowCase{.Label = "HolesTurnedRound", .Base = TO3Row, .Changes = {{"Pmin", "4.19"}, {"Pmax", "3.84"}},
             .Made = false, .Says = {"Invalid range in fields Pmin and Pmax: the minimum 4.19"}}),
    test::RowCaseName);
// clang-format on

// Catches a flange of no thickness drawn as a body 0 high: the row says the flange has none, so
// none is drawn, and every body drawn stands above its bottom.
TEST_F(CANFMRowCaseTest, AFlangeOfNoThicknessIsNoBody) {
    TPackage Row(TO3Row().PackageNumber());
    std::vector<std::string> Names;
    TO3Row().GetState_Names(&Names);
    for (const std::string& Name : Names) Row.SetState_Value(Name, *TO3Row().FindValue(Name));
    Row.SetState_Value("A1max", "0");
    const test::TRowOutcome Out = Outcome<TGeneratorController_CANFM>(Row);
    ASSERT_TRUE(Out.Written) << ::testing::PrintToString(Out.Messages);
    ASSERT_FALSE(Out.Drawing.Bodies.empty());
    for (const auto& Body : Out.Drawing.Bodies)
        EXPECT_GT(Body->GetOverallHeight(), Body->GetStandoffHeight());
}

}  // namespace
}  // namespace tessaly
