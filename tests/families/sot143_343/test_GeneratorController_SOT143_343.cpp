#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// A complete row: a SOT143 with its large lead at pin 1, every required column present.
std::map<std::string, std::string> CompleteRow() {
    return {{"Bmin", "0.37"},       {"Bmax", "0.46"},   {"B2min", "0.76"},       {"B2max", "0.89"},
            {"Lmin", "0.25"},       {"Lmax", "0.55"},   {"Emin", "2.1"},         {"Emax", "2.64"},
            {"Dmin", "2.8"},        {"Dmax", "3.04"},   {"E1min", "1.2"},        {"E1max", "1.4"},
            {"Amax", "1.2"},        {"A1min", "0.15"},  {"Pitch", "1.92"},       {"DensityLevel", "N"},
            {"PackageType", "143"}, {"Pitch1", "1.72"}, {"PinOrder", "1,2,3,4"}, {"LargePinLocation", "1"}};
}

class SOT143ControllerTest : public ::testing::Test {
protected:
    // Fills a fresh generator from the row; the changes are applied to the complete row, an empty
    // value removing the column.
    bool Fill(const std::map<std::string, std::string>& Changes) {
        auto Values = CompleteRow();
        for (const auto& [Name, Value] : Changes) {
            if (Value.empty())
                Values.erase(Name);
            else
                Values[Name] = Value;
        }
        TPackage Row(1);
        for (const auto& [Name, Value] : Values) Row.SetState_Value(Name, Value);
        Controller->ClearGenerator();
        Messages.Clear();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    TFootprintGenerator_SOT143_343& Generator() { return Controller->Generator_SOT143_343(); }
    TSOT143_343PackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TSOT143_343FootprintDefinition& Fp() { return *Generator().FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }
    bool HasMessage(const std::string& Text) const {
        const auto Texts = MessageTexts();
        return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
    }

    std::unique_ptr<TGeneratorController_SOT143_343> Controller =
        TGeneratorController::Make<TGeneratorController_SOT143_343>();
    TMessageManager Messages;
};

// Catches a column read into the wrong field, a switch left off, and a wrong generator type or
// store mode: a complete row computes the default SOT143.
TEST_F(SOT143ControllerTest, CompleteRowFillsTheGenerator) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SOT143_343);
    EXPECT_EQ(Generator().StoreMode(), eStoreMode_Batch);
    ASSERT_TRUE(Fill({{"Dmax", "3.1"}, {"B2min", "0.8"}, {"PackageType", "343"}, {"DensityLevel", "L"}}));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Pkg().Dmax, 3.1L);
    EXPECT_EQ(Pkg().B2min, 0.8L);
    EXPECT_EQ(Pkg().Pitch1, 1.72L);
    EXPECT_EQ(Pkg().DensityLevel, 2);
    EXPECT_EQ(Pkg().CompSubType, 1);
    EXPECT_EQ(Fp().Pref, 1.92L);
    EXPECT_EQ(Fp().P1ref, 1.72L);
    EXPECT_NEAR(Fp().MaxHeight(), 1.2L, 1e-12L);
    EXPECT_FALSE(Fp().CalculateSecondaryPitch);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CalculateDefaultTolerances);
    EXPECT_EQ(Controller->PinOrder(), (std::vector<std::string>{"1", "2", "3", "4"}));
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "SOT190P237X120-4L");
    EXPECT_EQ(Generator().Desc(), "SOT343, 4-Leads, Body 2.95x2.37mm, Pitch 1.90mm, IPC High Density");
}

// ---- Package type, pin order, large leads ----

struct TRefusedRowCase {
    const char* Column;
    const char* Value;  // empty: column missing
    const char* Message;
};

class SOT143RefusedRowTest : public SOT143ControllerTest,
                             public ::testing::WithParamInterface<TRefusedRowCase> {};

// Catches a row with an unknown variant or an unusable pin order accepted (its pads would be named
// from the previous row or the start values).
TEST_P(SOT143RefusedRowTest, RowIsRefusedWithItsMessage) {
    const TRefusedRowCase& Case = GetParam();
    EXPECT_FALSE(Fill({{Case.Column, Case.Value}}));
    EXPECT_EQ(Messages.GetLastMessage(), std::string("Error: ") + Case.Message);
    EXPECT_EQ(Messages.GetMessageItem(Messages.MessageItemCount() - 1)->MessageID(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOT143RefusedRowTest,
    ::testing::Values(
        TRefusedRowCase{"PackageType", "sot143",
                        "Unknown package type \"sot143\" in field \"PackageType\": 143 or 343 is accepted"},
        TRefusedRowCase{"PackageType", "",
                        "Unknown package type \"\" in field \"PackageType\": 143 or 343 is accepted"},
        TRefusedRowCase{"PinOrder", "",
                        "Field \"PinOrder\" is blank. It must be 4 pin numbers, such as 1,2,3,4"},
        TRefusedRowCase{"PinOrder", "1,2,3", "Field \"PinOrder\" requires 4 pin numbers"},
        TRefusedRowCase{"PinOrder", "1,2,3,4,5", "Field \"PinOrder\" requires 4 pin numbers"},
        TRefusedRowCase{
            "PinOrder", "1,2,x,4",
            "Invalid pin number \"x\" in field \"PinOrder\": a whole number, such as 3, is accepted"}));

// Catches a pin order split on commas only, positions filled in the wrong order, and pin numbers in
// hexadecimal refused.
TEST_F(SOT143ControllerTest, PinOrderWithBlanksOrCommas) {
    for (const char* Text : {"4 3 2 1", "4,3,2,1", " 4, 3 ,2,\"1\" ", "$4,x3,0x2,1"}) {
        ASSERT_TRUE(Fill({{"PinOrder", Text}, {"LargePinLocation", "4"}})) << Text;
        EXPECT_EQ(Pkg().PinNumbers, (std::array<int32_t, 4>{4, 3, 2, 1})) << Text;
        EXPECT_EQ(Pkg().LargePins, (std::array<bool, 4>{true, false, false, false})) << Text;
    }
}

struct TLargePinCase {
    const char* Location;  // empty: column missing
    std::array<bool, 4> LargePins;
    int32_t Count;
    const char* Error;  // the error that refuses the row, or empty
};

class SOT143LargePinTest : public SOT143ControllerTest,
                           public ::testing::WithParamInterface<TLargePinCase> {};

// Catches large leads matched by position instead of pin number, a count that counts items
// instead of positions, a missing column not falling back to A, and an item that names no pin
// leaving the row to be drawn with its large lead elsewhere.
TEST_P(SOT143LargePinTest, LargeLeadsByPinNumber) {
    const TLargePinCase& Case = GetParam();
    EXPECT_EQ(Fill({{"PinOrder", "2,1,3,4"}, {"LargePinLocation", Case.Location}}), !*Case.Error);
    EXPECT_EQ(Pkg().LargePins, Case.LargePins);
    EXPECT_EQ(Pkg().LargePinCount, Case.Count);
    if (*Case.Error)
        EXPECT_TRUE(HasMessage(std::string("Error: ") + Case.Error)) << Case.Location;
    else
        EXPECT_TRUE(MessageTexts().empty()) << Case.Location;
}

INSTANTIATE_TEST_SUITE_P(
    Locations, SOT143LargePinTest,
    ::testing::Values(
        TLargePinCase{"1", {false, true, false, false}, 1, ""},
        TLargePinCase{"1,4", {false, true, false, true}, 2, ""},
        TLargePinCase{"1 1", {false, true, false, false}, 1, ""},
        TLargePinCase{
            "9",
            {false, false, false, false},
            0,
            "Invalid pin number \"9\" in field \"LargePinLocation\": a pin number of PinOrder is accepted"},
        TLargePinCase{
            "x,3",
            {false, false, true, false},
            1,
            "Invalid pin number \"x\" in field \"LargePinLocation\": a pin number of PinOrder is accepted"},
        TLargePinCase{"", {true, false, false, false}, 1, ""}));

// ---- Secondary pitch ----

// Catches the pitch offset not read, or the secondary pitch switch not turned on, when "Pitch1" is
// missing; a row that gives its secondary pitch so told of the column it leaves out; and a row with
// neither accepted.
TEST_F(SOT143ControllerTest, PitchOffsetStandsInForPitch1) {
    ASSERT_TRUE(Fill({{"Pitch1", ""}, {"PitchOffset", "0.2"}}));
    EXPECT_TRUE(Fp().CalculateSecondaryPitch);
    EXPECT_EQ(Pkg().E2, 0.2L);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
    Generator().CalculateEverything();
    EXPECT_NEAR(Fp().P1ref, 1.7L, 1e-12L);

    EXPECT_FALSE(Fill({{"Pitch1", ""}}));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Field \"Pitch1\" or \"PitchOffset\" must be given"});
}

// Catches a secondary pitch that is no number refusing the row although the offset stands in, or
// given way to it with an error beside the footprint or without a word; one without an offset
// accepted; and one that reads as a number but cannot be a pitch given way to the offset instead
// of refused.
TEST_F(SOT143ControllerTest, PitchOffsetStandsInForAPitch1ThatIsNoNumber) {
    ASSERT_TRUE(Fill({{"Pitch1", "n/a"}, {"PitchOffset", "0.2"}}));
    EXPECT_TRUE(Fp().CalculateSecondaryPitch);
    EXPECT_EQ(Pkg().E2, 0.2L);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Warning: Field \"Pitch1\" is \"n/a\", no length: the "
                                                       "secondary pitch is Pitch less PitchOffset"});

    EXPECT_FALSE(Fill({{"Pitch1", "n/a"}}));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find("Error: Invalid quantity \"n/a\""), std::string::npos)
        << MessageTexts()[0];

    EXPECT_FALSE(Fill({{"Pitch1", "-1.72"}, {"PitchOffset", "0.2"}}));
    EXPECT_FALSE(Fp().CalculateSecondaryPitch);
}

// ---- Columns made optional by land values ----

// Catches lead widths required although the pad width is given, and a given pad width recomputed.
TEST_F(SOT143ControllerTest, GivenPadWidthsReplaceTheLeadWidths) {
    ASSERT_TRUE(
        Fill({{"Bmin", ""}, {"Bmax", ""}, {"B2min", ""}, {"B2max", ""}, {"X", "0.55"}, {"X2", "0.95"}}));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_TRUE(Fp().XmaxGiven);
    EXPECT_TRUE(Fp().X2maxGiven);
    Generator().CalculateEverything();
    EXPECT_EQ(Fp().Xmax, 0.55L);
    EXPECT_EQ(Fp().X2max, 0.95L);
}

// Catches the Z/G/Y group not read as a whole: Z and G without Y need no E or L columns but Y.
TEST_F(SOT143ControllerTest, LandSpanGroupNeedsY) {
    EXPECT_FALSE(Fill({{"Emin", ""}, {"Emax", ""}, {"Lmin", ""}, {"Lmax", ""}, {"Z", "3.3"}, {"G", "1.5"}}));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: Z is given, so Y is needed"});
    ASSERT_TRUE(Fill({{"Z", "3.3"}, {"G", "1.5"}, {"Y", "0.9"}}));
    Generator().CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 3.3L);
    EXPECT_EQ(Fp().Gmin, 1.5L);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
    EXPECT_NEAR(Fp().Cref, 2.4L, 1e-12L);
}

// Catches outline and tolerance columns not setting their Given flag or switch.
TEST_F(SOT143ControllerTest, OutlineAndToleranceColumns) {
    ASSERT_TRUE(Fill({{"V1", "4"},
                      {"V2", "3.8"},
                      {"R1", "1.2"},
                      {"R2", "2.8"},
                      {"A", "1.3"},
                      {"B", "2.9"},
                      {"F", "0.05"},
                      {"P", "0.05"},
                      {"C", "2.5"},
                      {"CYExcess", "0.3"}}));
    Generator().CalculateEverything();
    EXPECT_EQ(Fp().V1ref, 4.0L);
    EXPECT_EQ(Fp().V2ref, 3.8L);
    EXPECT_EQ(Fp().R2ref, 2.8L);
    EXPECT_EQ(Fp().Aref, 1.3L);
    EXPECT_EQ(Fp().ComponentBodyLength, 2.9L);
    EXPECT_EQ(Pkg().F, 0.05L);
    EXPECT_FALSE(Fp().CalculateDefaultTolerances);
    EXPECT_EQ(Fp().Cref, 2.5L);
    EXPECT_EQ(Fp().CYExcess, 0.3L);
}

// ---- Fillet goals ----

// Catches the row's goals overwritten by the table, and JS2min not falling back to JS1min.
TEST_F(SOT143ControllerTest, CompleteFilletGoalsAreKept) {
    ASSERT_TRUE(Fill({{"JTmin", "0.4"}, {"JHmin", "0.3"}, {"JS1min", "0.04"}, {"X2", "1.1"}}));
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(MessageTexts().empty());
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.4L);
    EXPECT_EQ(Pkg().JS1min, 0.04L);
    // Z: 2.1 + 0.8 + 0.5582 = 3.458 -> 3.45.
    EXPECT_NEAR(Fp().Zmax, 3.45L, 1e-12L);

    // Without X2 the large leads' goal is required; missing, it follows JS1min.
    ASSERT_TRUE(Fill({{"JTmin", "0.4"}, {"JHmin", "0.3"}, {"JS1min", "0.04"}}));
    EXPECT_EQ(Pkg().JS2min, 0.04L);
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
}

// Catches a partial fillet row that drops the rest of the row (its land values lost while the row
// succeeds), and a bad goal kept.
TEST_F(SOT143ControllerTest, PartialOrBadFilletGoalsFallBackToTheTable) {
    ASSERT_TRUE(Fill({{"JTmin", "0.4"}, {"X", "0.5"}, {"V1", "4.2"}, {"V2", "3.9"}}));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: One or more Solder Fillet value fields don't "
                                       "exist.  Using calculated Solder Fillet values."});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 3);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    // The rest of the row still counts.
    EXPECT_TRUE(Fp().XmaxGiven);
    EXPECT_TRUE(Fp().CourtyardGiven);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.35L);
    EXPECT_EQ(Fp().Xmax, 0.5L);
    EXPECT_EQ(Fp().V1ref, 4.2L);

    ASSERT_TRUE(Fill({{"JTmin", "0.4"}, {"JHmin", "abc"}, {"JS1min", "0.04"}}));
    EXPECT_TRUE(
        HasMessage("Warning: Has one or more invalid Solder Fillet values.  Using calculated Solder "
                   "Fillet values."));
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
}

// ---- Missing required columns ----

// Catches required columns not reported, and the not-found errors of optional pairs reported.
TEST_F(SOT143ControllerTest, MissingRequiredColumnsAreReported) {
    EXPECT_FALSE(Fill({{"Amax", ""}, {"DensityLevel", "X"}}));
    EXPECT_TRUE(HasMessage("Error: Field \"Amax\" not found"));
    EXPECT_EQ(Messages.ErrorCount(), 2);
}

}  // namespace
}  // namespace tessaly
