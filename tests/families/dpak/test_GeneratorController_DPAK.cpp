#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/dpak/GeneratorController_DPAK.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete TO-252 (D-PAK) row: three lead places with the middle one trimmed, the tab numbered 4.
TRow BaseRow() {
    return {{"Hmin", "9.40"},     {"Hmax", "10.41"}, {"Bmin", "0.64"},     {"Bmax", "0.89"},
            {"Dmin", "5.97"},     {"Dmax", "6.22"},  {"Emin", "6.35"},     {"Emax", "6.73"},
            {"Lmin", "1.40"},     {"Lmax", "1.78"},  {"L2min", "5.21"},    {"L2max", "5.71"},
            {"B2min", "4.95"},    {"B2max", "5.46"}, {"L3min", "0.89"},    {"L3max", "1.27"},
            {"Amax", "2.39"},     {"A1min", "0"},    {"PinCount", "4"},    {"TabNumber", "4"},
            {"TrimmedPins", "2"}, {"Pitch", "2.29"}, {"DensityLevel", "N"}};
}

TRow Without(TRow Row, const std::vector<std::string>& Names) {
    std::erase_if(Row, [&](const auto& Value) {
        for (const std::string& Name : Names)
            if (Value.first == Name) return true;
        return false;
    });
    return Row;
}

TRow With(TRow Row, const TRow& Extra) {
    Row.insert(Row.begin(), Extra.begin(), Extra.end());  // first value of a name wins
    return Row;
}

class DPAKControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_DPAK& Generator() {
        return static_cast<TFootprintGenerator_DPAK&>(*Controller->Generator());
    }
    TDPAKPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TDPAKFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_DPAK> Controller =
        TGeneratorController::Make<TGeneratorController_DPAK>();
    TMessageManager Messages;
};

// Catches the pin count taken without the tab removed, the trimmed leads or tab number not copied
// into the pattern, and the pitch copied off its grid.
TEST_F(DPAKControllerTest, FullRowCountsThePadsWithoutTheTrimmedLead) {
    ASSERT_TRUE(Fill(BaseRow())) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().Nref, 3);
    EXPECT_EQ(Fp().Nref, 3);
    EXPECT_EQ(Fp().TrimmedPins, "2");
    EXPECT_EQ(Fp().TabNumber, 4);
    EXPECT_NEAR(Fp().Pref, 2.29L, 1e-12L);
    EXPECT_NEAR(Fp().MaxHeight(), 2.39L, 1e-12L);
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    // The mean length times 100 comes to 990.5 exactly: the even neighbour.
    EXPECT_EQ(Generator().Footprint(), "DPAK229P990X239-3N");
    EXPECT_EQ(Generator().Desc(), "D-PAK, 3-Pads, Body 6.10x6.54mm (max), IPC Medium Density");
}

// Catches tab lengths kept from the start values, and a tab from the overhang and the second
// length refused for its missing "L2min" and "L2max".
TEST_F(DPAKControllerTest, TabFromOverhangAndSecondLength) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"L2min", "L2max"}), {{"L4min", "4.3"}, {"L4max", "4.5"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_EQ(Pkg().L2max, 0);
    Generator().CalculateEverything();
    EXPECT_NEAR(Pkg().L2min, 1.08L + 4.4L - std::sqrt(0.19L * 0.19L + 0.01L), 1e-12L);
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class DPAKControllerFillCases : public DPAKControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches a column required although land values replace it (or not required when they do not),
// a land group read in part, and "AX" read without the assembly outline.
TEST_P(DPAKControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, DPAKControllerFillCases,
    ::testing::Values(TFillCase{"SecondLengthWithoutItsMinimum",
                                With(Without(BaseRow(), {"L2min", "L2max"}), {{"L4max", "4.5"}}),
                                false,
                                {"Error: Field \"L4min\" not found"}},
                      TFillCase{"PadLengthAloneEntersTheWholeGroup",
                                With(BaseRow(), {{"Y1", "2.0"}}),
                                false,
                                {"Error: Y1 is given, so Z, G and Y2 are needed"}},
                      TFillCase{"LandValuesReplaceTheirColumns",
                                With(Without(BaseRow(), {"Hmin", "Hmax", "Lmin", "Lmax", "L2min", "L2max",
                                                         "L3min", "Bmin", "Bmax", "B2min", "B2max"}),
                                     {{"Z", "10.6"},
                                      {"G", "6.8"},
                                      {"Y1", "1.9"},
                                      {"Y2", "6.9"},
                                      {"X1", "0.95"},
                                      {"X2", "5.5"},
                                      {"A", "6.6"},
                                      {"B", "6.1"},
                                      {"AX", "1.0"}}),
                                true,
                                {}},
                      TFillCase{"MalformedOptionalColumn",
                                With(BaseRow(), {{"L3max", "1,27"}}),
                                false,
                                {"Error: Invalid quantity \"1,27\" in Real field \"L3max\": expected a "
                                 "length in millimetres, such as 7 or 1.27"}},
                      TFillCase{
                          "HeelGoalWithoutTheOther",
                          With(BaseRow(),
                               {{"JTmin", "0.3"}, {"JH1min", "0.3"}, {"JS1min", "0.03"}, {"JS2min", "0.03"}}),
                          true,
                          {cMissingFillets}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches a tab number refused for naming no lead: any whole number names the tab pad, in
// hexadecimal too, and the pattern is calculated with it.
TEST_F(DPAKControllerTest, AnyTabNumberIsTheTabPadsName) {
    for (const auto& [Text, Number] : {std::pair{"0", 0}, {"-3", -3}, {"2", 2}, {"$10", 16}}) {
        Controller = TGeneratorController::Make<TGeneratorController_DPAK>();
        Messages.Clear();
        ASSERT_TRUE(Fill(With(BaseRow(), {{"TabNumber", Text}})))
            << Text << ::testing::PrintToString(Texts());
        EXPECT_TRUE(Texts().empty()) << Text << ::testing::PrintToString(Texts());
        EXPECT_EQ(Fp().TabNumber, Number) << Text;
        Generator().CalculateEverything();
        EXPECT_FALSE(Generator().CalculationRefused()) << Text << ::testing::PrintToString(Texts());
    }
}

// Catches the body's distance read without the assembly outline, and read with it.
TEST_F(DPAKControllerTest, BodyDistanceGoesWithTheAssemblyOutline) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"AX", "1.0"}})));
    EXPECT_FALSE(Fp().AXrefGiven);
    Controller = TGeneratorController::Make<TGeneratorController_DPAK>();
    ASSERT_TRUE(Fill(With(BaseRow(), {{"AX", "1.0"}, {"A", "6.6"}, {"B", "6.1"}})));
    EXPECT_TRUE(Fp().AXrefGiven);
    EXPECT_EQ(Fp().AXref, 1.0L);
}

// Catches a row with part of the fillet columns that stops reading there, and a row with all five
// goals whose goals the chain replaces.
TEST_F(DPAKControllerTest, FilletGoalsOfTheRow) {
    ASSERT_TRUE(
        Fill(With(BaseRow(), {{"JTmin", "0.3"}, {"JH1min", "0.3"}, {"X1", "1.0"}, {"CYExcess", "0.3"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().X1maxGiven && Fp().CYExcessGiven);

    Controller = TGeneratorController::Make<TGeneratorController_DPAK>();
    Messages.Clear();
    ASSERT_TRUE(Fill(With(
        BaseRow(),
        {{"JTmin", "0.3"}, {"JH1min", "0.31"}, {"JH2min", "0.32"}, {"JS1min", "0.04"}, {"JS2min", "0.05"}})));
    EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JH2min, 0.32L);
    EXPECT_EQ(Pkg().JS2min, 0.05L);
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(DPAKControllerRegistry, IsRegisteredUnderDPAK) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "dpak");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_DPAK);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_DPAK*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "DPAK");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
