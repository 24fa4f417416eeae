#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/sot23/GeneratorController_SOT23.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// A complete 3-lead row: every package column the family needs, no land value.
TColumns ThreeLeadRow() {
    return {{"Bmin", "0.3"},      {"Bmax", "0.5"},   {"Lmin", "0.3"},   {"Lmax", "0.6"},
            {"Emin", "2.1"},      {"Emax", "2.64"},  {"Dmin", "2.8"},   {"Dmax", "3.04"},
            {"E1min", "1.2"},     {"E1max", "1.4"},  {"Amax", "1.12"},  {"A1min", "0.01"},
            {"Pitch", "0.95"},    {"Pitch1", "1.9"}, {"PinCount", "3"}, {"DensityLevel", "N"},
            {"PinOrder", "1,2,3"}};
}

// The row with some columns replaced, added ("" removes one).
TColumns With(TColumns Row, const TColumns& Changes) {
    for (const auto& [Name, Value] : Changes) {
        Row.erase(std::remove_if(Row.begin(), Row.end(), [&](const auto& C) { return C.first == Name; }),
                  Row.end());
        if (!Value.empty()) Row.emplace_back(Name, Value);
    }
    return Row;
}

class SOT23ControllerTest : public ::testing::Test {
protected:
    bool Fill(const TColumns& Columns) {
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }
    bool HasMessage(const std::string& Text) const {
        const std::vector<std::string> Texts = MessageTexts();
        return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
    }

    TSOT23PackageDefinition& Pkg() { return *Controller->SOT23Generator().PackageDef(); }
    TSOT23FootprintDefinition& Fp() { return *Controller->SOT23Generator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_SOT23> Controller =
        TGeneratorController::Make<TGeneratorController_SOT23>();
};

// Catches a column read into the wrong field, a switch or flag left as the store had it, and a
// row that is valid but answered False.
TEST_F(SOT23ControllerTest, CompleteRowFillsBothRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SOT23);
    Fp().CalculateSilkscreen = false;
    Fp().CalculateRoundOff = true;
    ASSERT_TRUE(Fill(With(ThreeLeadRow(), {{"PinOrder", "3,1,2"}, {"DensityLevel", "L"}})))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().Bmin, 0.3L);
    EXPECT_EQ(Pkg().Emax, 2.64L);
    EXPECT_EQ(Pkg().Dmax, 3.04L);
    EXPECT_EQ(Pkg().E1min, 1.2L);
    EXPECT_EQ(Pkg().A1min, 0.01L);
    EXPECT_EQ(Pkg().Pitch1, 1.9L);
    EXPECT_EQ(Pkg().Nref, 3);
    EXPECT_EQ(Pkg().DensityLevel, 2);
    EXPECT_EQ(Pkg().PinNumbers, (std::array<int32_t, 3>{3, 1, 2}));
    EXPECT_EQ(Fp().Nref, 3);
    EXPECT_EQ(Fp().CompSubType, eSOT23_3Leads);
    EXPECT_EQ(Fp().Pref, 0.95L);
    EXPECT_NEAR(Fp().MaxHeight(), 1.12L, 1e-12L);
    EXPECT_TRUE(Fp().CalculateSilkscreen);
    EXPECT_FALSE(Fp().CalculateRoundOff);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_FALSE(Fp().ZmaxGiven || Fp().GminGiven || Fp().XmaxGiven || Fp().YrefGiven || Fp().CrefGiven);

    Controller->SOT23Generator().CalculateEverything();
    EXPECT_EQ(Controller->SOT23Generator().Footprint(), "SOT95P237X112-3L");
}

struct TLeadCountCase {
    const char* PinCount;
    bool Accepted;
    int32_t SubType;
};

class SOT23LeadCountTest : public SOT23ControllerTest,
                           public ::testing::WithParamInterface<TLeadCountCase> {};

// Catches a lead count mapped to the wrong variant, and one the family has no layout for let
// through (it would draw pads that do not match the name).
TEST_P(SOT23LeadCountTest, LeadCountChoosesTheVariant) {
    const TLeadCountCase& Case = GetParam();
    const bool Filled = Fill(With(ThreeLeadRow(), {{"PinCount", Case.PinCount}}));
    EXPECT_EQ(Filled, Case.Accepted) << ::testing::PrintToString(MessageTexts());
    if (Case.Accepted) {
        EXPECT_EQ(Fp().CompSubType, Case.SubType);
        EXPECT_EQ(Fp().Nref, Pkg().Nref);
    } else {
        EXPECT_TRUE(HasMessage(std::string("Error: Field \"PinCount\" is ") + Case.PinCount +
                               ". It must be 3, 4, 5, 6 or 8"))
            << ::testing::PrintToString(MessageTexts());
        EXPECT_EQ(Messages.GetMessageItem(Messages.MessageItemCount() - 1)->MessageID(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, SOT23LeadCountTest,
                         ::testing::Values(TLeadCountCase{"3", true, 0}, TLeadCountCase{"4", true, 3},
                                           TLeadCountCase{"5", true, 1}, TLeadCountCase{"6", true, 2},
                                           TLeadCountCase{"8", true, 4}, TLeadCountCase{"7", false, 0},
                                           TLeadCountCase{"0", false, 0}, TLeadCountCase{"-3", false, 0}));

struct TPinOrderCase {
    const char* Label;
    const char* PinOrder;
    const char* Error;  // empty: accepted
    std::array<int32_t, 3> PinNumbers;
};

class SOT23PinOrderTest : public SOT23ControllerTest, public ::testing::WithParamInterface<TPinOrderCase> {};

// Catches a pin order split on the wrong separators, one of the wrong length or with a bad item
// accepted, and a bad one that does not end the filling.
TEST_P(SOT23PinOrderTest, ThreeLeadPinOrder) {
    const TPinOrderCase& Case = GetParam();
    const bool Accepted = std::string(Case.Error).empty();
    // A Z alone is an error of its own, read only when the filling gets past the pin order.
    const bool Filled =
        Fill(With(ThreeLeadRow(), {{"PinOrder", Case.PinOrder}, {"Z", Accepted ? "" : "3.5"}}));
    if (Accepted) {
        EXPECT_TRUE(Filled) << ::testing::PrintToString(MessageTexts());
        EXPECT_EQ(Pkg().PinNumbers, Case.PinNumbers);
        return;
    }
    EXPECT_FALSE(Filled);
    EXPECT_EQ(MessageTexts().back(), std::string("Error: ") + Case.Error);
    EXPECT_FALSE(Fp().ZmaxGiven);  // nothing after the pin order was read
    EXPECT_EQ(Pkg().PinNumbers, (std::array<int32_t, 3>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SOT23PinOrderTest,
    ::testing::Values(
        TPinOrderCase{"Commas", "3,1,2", "", {3, 1, 2}}, TPinOrderCase{"Blanks", " 3 1 2 ", "", {3, 1, 2}},
        TPinOrderCase{"Quoted", "\"2\", 3, 1", "", {2, 3, 1}},
        // range and uniqueness are not checked
        TPinOrderCase{"Unchecked", "2,3,4", "", {2, 3, 4}},
        TPinOrderCase{
            "Blank", "   ", "Field \"PinOrder\" is blank. It must be 3 pin numbers, such as 1,2,3", {}},
        TPinOrderCase{"TooFew", "1,2", "Field \"PinOrder\" requires 3 pin numbers", {}},
        TPinOrderCase{"TooMany", "1,2,3,4", "Field \"PinOrder\" requires 3 pin numbers", {}},
        TPinOrderCase{
            "NotANumber",
            "1,x,3",
            "Invalid pin number \"x\" in field \"PinOrder\": a whole number, such as 3, is accepted",
            {}}),
    [](const ::testing::TestParamInfo<TPinOrderCase>& Info) { return std::string(Info.param.Label); });

// Catches the pin order read for the numbered variants, where a bad one would drop a good row.
TEST_F(SOT23ControllerTest, NumberedVariantsDoNotReadThePinOrder) {
    EXPECT_TRUE(Fill(With(ThreeLeadRow(), {{"PinCount", "5"}, {"PinOrder", "x"}})));
    EXPECT_TRUE(Fill(With(ThreeLeadRow(), {{"PinCount", "6"}, {"PinOrder", ""}})));
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches package columns demanded although a land value in the row replaces them, and required
// ones let go.
TEST_F(SOT23ControllerTest, LandValuesMakeTheirPackageColumnsOptional) {
    TColumns Row = With(ThreeLeadRow(), {{"Bmin", ""},
                                         {"Bmax", ""},
                                         {"Lmin", ""},
                                         {"Lmax", ""},
                                         {"Emin", ""},
                                         {"Emax", ""},
                                         {"X", "0.6"},
                                         {"Z", "3.4"},
                                         {"G", "1.2"},
                                         {"Y", "1.1"}});
    EXPECT_TRUE(Fill(Row)) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(Fp().XmaxGiven && Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven);
    EXPECT_EQ(Fp().Gmin, 1.2L);

    Messages.Clear();
    EXPECT_FALSE(Fill(With(ThreeLeadRow(), {{"Pitch1", ""}, {"Dmax", ""}})));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error: Field \"Dmax\" not found",
                                                        "Error: Field \"Pitch1\" not found"}));
}

// Catches a Z given alone that does not also mark G and Y as given, or does not demand them.
TEST_F(SOT23ControllerTest, ZAloneMarksTheGroupAndDemandsGAndY) {
    EXPECT_FALSE(Fill(With(ThreeLeadRow(), {{"Z", "3.5"}})));
    EXPECT_TRUE(Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven);
    EXPECT_EQ(Fp().Zmax, 3.5L);
    EXPECT_TRUE(HasMessage("Error: Z is given, so G and Y are needed"));
}

// Catches a row short of a fillet goal that drops its later columns (they are still read, the
// goals fall back to the calculated ones).
TEST_F(SOT23ControllerTest, MissingFilletColumnWarnsAndReadsTheRest) {
    EXPECT_TRUE(
        Fill(With(ThreeLeadRow(),
                  {{"JTmin", "0.5"}, {"C", "2.5"}, {"X", "0.7"}, {"CYExcess", "0.3"}, {"RoundOff", "0.1"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: One or more Solder Fillet value fields don't exist.  "
                                       "Using calculated Solder Fillet values."});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 3);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_NE(Pkg().JTmin, 0.5L);
    EXPECT_TRUE(Fp().CrefGiven && Fp().XmaxGiven && Fp().CYExcessGiven && Fp().CalculateRoundOff);
    EXPECT_EQ(Fp().Cref, 2.5L);
    EXPECT_EQ(Pkg().RoundOff, 0.1L);
}

// Catches row goals read but not used (switch left on), an invalid goal used all the same, and a
// goal read although its land value replaces it.
TEST_F(SOT23ControllerTest, FilletGoalsFromTheRow) {
    EXPECT_TRUE(Fill(With(ThreeLeadRow(), {{"JTmin", "0.5"}, {"JHmin", "0.4"}, {"JSmin", "0.04"}})));
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(Pkg().JTmin, 0.5L);
    EXPECT_EQ(Pkg().JSmin, 0.04L);
    Controller->SOT23Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.5L);  // not replaced by the table

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_TRUE(Fill(With(ThreeLeadRow(), {{"JTmin", "0.5"}, {"JHmin", "bad"}, {"JSmin", "0.04"}})));
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(
        HasMessage("Warning: Has one or more invalid Solder Fillet values.  Using calculated Solder "
                   "Fillet values."));

    Controller->ClearGenerator();
    Messages.Clear();
    // Z, G and Y replace the toe and heel goals: only the side goal is needed.
    EXPECT_TRUE(Fill(With(ThreeLeadRow(), {{"JSmin", "0.04"}, {"Z", "3.4"}, {"G", "1.2"}, {"Y", "1.1"}})));
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches an override group that is not marked as given, or whose partner column is not demanded.
TEST_F(SOT23ControllerTest, OverrideGroupsSetTheirFlags) {
    EXPECT_TRUE(Fill(With(ThreeLeadRow(), {{"F", "0.05"},
                                           {"P", "0.02"},
                                           {"V1", "4"},
                                           {"V2", "4.2"},
                                           {"R1", "1.1"},
                                           {"R2", "3.1"},
                                           {"A", "1.5"},
                                           {"B", "3.1"}})));
    EXPECT_FALSE(Fp().CalculateDefaultTolerances);
    EXPECT_EQ(Pkg().P, 0.02L);
    EXPECT_TRUE(Fp().CourtyardGiven && Fp().SilkscreenGiven && Fp().AssemblyGiven);
    EXPECT_EQ(Fp().V2ref, 4.2L);
    EXPECT_EQ(Fp().R1ref, 1.1L);
    EXPECT_EQ(Fp().Bref, 3.1L);

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(With(ThreeLeadRow(), {{"R1", "1.1"}})));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: R1 is given, so R2 is needed"});
}

struct TRowRoundOffCase {
    const char* RoundOff;  // empty: no column
    bool Accepted;
    long double Pitch;
    const char* Error = "";  // the refusal
};

class SOT23RowRoundOffTest : public SOT23ControllerTest,
                             public ::testing::WithParamInterface<TRowRoundOffCase> {};

// Catches the row's round-off grid not switched on, the default grid not used without it, and a
// grid of 0 or below accepted (it would divide the pitch by zero or turn it round).
TEST_P(SOT23RowRoundOffTest, RoundOffColumn) {
    const TRowRoundOffCase& Case = GetParam();
    const bool Filled = Fill(With(ThreeLeadRow(), {{"RoundOff", Case.RoundOff}, {"Pitch", "0.97"}}));
    ASSERT_EQ(Filled, Case.Accepted) << ::testing::PrintToString(MessageTexts());
    if (!Case.Accepted) {
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{Case.Error});
        return;
    }
    Controller->SOT23Generator().CalculateEverything();
    EXPECT_NEAR(Pkg().Pitch, Case.Pitch, 1e-12L);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SOT23RowRoundOffTest,
    ::testing::Values(TRowRoundOffCase{"", true, 0.95L}, TRowRoundOffCase{"0.1", true, 1.0L},
                      TRowRoundOffCase{"0", false, 0, "Error: Invalid quantity \"0\" in field \"RoundOff\""},
                      TRowRoundOffCase{"-0.1", false, 0,
                                       "Error: Invalid quantity -0.1 in field RoundOff: a "
                                       "length cannot be negative"}));

}  // namespace
}  // namespace tessaly
