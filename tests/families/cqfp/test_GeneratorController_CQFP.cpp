#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/cqfp/GeneratorController_CQFP.h"
#include "families/kits/quad/UnreadColumnsOfRow.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete CQFP-256 row (36 mm body, 0.5 mm pitch): every column the fill needs, no land value,
// no fillet goal, no thermal pad.
TRow BaseRow() {
    return {{"Bmin", "0.15"}, {"Bmax", "0.25"},    {"D1min", "35.8"}, {"D1max", "36.2"},     {"Amax", "3.4"},
            {"A1min", "0.3"}, {"PinCount", "256"}, {"Pitch", "0.5"},  {"DensityLevel", "N"}, {"Pin1", "S"}};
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

class CQFPControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_CQFP& Generator() {
        return static_cast<TFootprintGenerator_CQFP&>(*Controller->Generator());
    }
    TCQFPPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TCQFPFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_CQFP> Controller =
        TGeneratorController::Make<TGeneratorController_CQFP>();
    TMessageManager Messages;
};

// Catches a column read into the wrong field, the count, pitch or height not copied into the
// pattern, and formed leads that do not follow the row's body.
TEST_F(CQFPControllerTest, CompleteRowFillsBothRecords) {
    ASSERT_TRUE(Fill(BaseRow())) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().D1max, 36.2L);
    EXPECT_EQ(Pkg().A1min, 0.3L);
    EXPECT_EQ(Fp().Nref, 256);
    EXPECT_EQ(Fp().Pref, 0.5L);
    EXPECT_NEAR(Fp().MaxHeight(), 3.4L, 1e-12L);
    EXPECT_FALSE(Pkg().ThermalPadExists);
    EXPECT_EQ(Fp().Fill_Gap, 0.2L);
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    // Pitch 0.5: the formed span is the body plus 4.7 at both ends.
    EXPECT_NEAR(Pkg().Dfmin, 40.5L, 1e-12L);
    EXPECT_EQ(Generator().Footprint(), "CQFP50P4070X4070X340-256N");
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class CQFPControllerFillCases : public CQFPControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches columns read although land values replace them, a missing height not taken from the
// package height, and rows that stop or go on against the rules.
TEST_P(CQFPControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, CQFPControllerFillCases,
    ::testing::Values(
        TFillCase{"LandValuesReplaceBodyAndLeads",
                  With(Without(BaseRow(), {"D1min", "D1max", "Bmin", "Bmax"}),
                       {{"Z", "41.3"}, {"G", "36.6"}, {"Y", "2.35"}, {"A", "36"}, {"B", "36"}, {"X", "0.3"}}),
                  true,
                  {}},
        TFillCase{"SpansWithoutTheAssemblyStillNeedTheBody",
                  With(Without(BaseRow(), {"D1min", "D1max"}), {{"Z", "41.3"}, {"G", "36.6"}, {"Y", "2.35"}}),
                  false,
                  {"Error: Field \"D1min\" not found", "Error: Field \"D1max\" not found"}},
        TFillCase{"PackageHeightInPlaceOfTheHeight",
                  With(Without(BaseRow(), {"Amax", "A1min"}), {{"A2max", "3.0"}}),
                  true,
                  {}},
        TFillCase{"NoHeightAtAll",
                  Without(BaseRow(), {"Amax"}),
                  false,
                  {"Error: Field \"Amax\" or \"A2max\" must be given"}},
        TFillCase{"OtherPin1Code",
                  With(Without(BaseRow(), {"Pin1"}), {{"Pin1", "L"}}),
                  false,
                  {"Error: Field \"Pin1\" is \"L\". It must be S or C"}},
        TFillCase{"FootGoalWithoutInnerSpan", With(BaseRow(), {{"JTmin", "0.3"}}), true, {cMissingFillets}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches a missing standoff not defaulted, or the package height not set on it.
TEST_F(CQFPControllerTest, HeightFromThePackageHeight) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"Amax", "A1min"}), {{"A2max", "3.0"}})));
    EXPECT_EQ(Pkg().A1min, 0.25L);
    EXPECT_EQ(Pkg().Amax, 0.25L + 3.0L);
    EXPECT_NEAR(Fp().MaxHeight(), 3.25L, 1e-12L);
}

// Catches the package height warned as a column the family does not read, in a list whose rows
// give the height: the family reads it wherever the height is missing.
TEST_F(CQFPControllerTest, PackageHeightBesideTheHeightIsReadByTheFamily) {
    EXPECT_TRUE(test::UnreadColumnWarnings(*Controller, With(BaseRow(), {{"A2max", "3.1"}}), "CQFP").empty());
    EXPECT_EQ(Pkg().Amax, 3.4L);
}

// Catches a given thermal land that still needs the package's thermal columns, a lower-case pin-1
// code kept as typed, and a row with part of the fillet columns that stops reading there.
TEST_F(CQFPControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"Pin1"}), {{"Pin1", "c"},
                                                         {"JTmin", "0.3"},
                                                         {"E2t", "12"},
                                                         {"D2t", "12"},
                                                         {"D2min", "x"},
                                                         {"V1", "42"},
                                                         {"V2", "42"},
                                                         {"Fill_Gap", "0.3"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_EQ(Fp().Pin1, "C");
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_TRUE(Fp().ThermalPadGiven && Fp().CourtyardGiven);
    EXPECT_EQ(Fp().E2tref, 12.0L);
    EXPECT_EQ(Fp().Fill_Gap, 0.3L);
}

// Catches a package thermal pad not read whole when the row gives one of its sizes, or refused
// without saying why the others are needed.
TEST_F(CQFPControllerTest, OneThermalSizeNeedsAllFour) {
    EXPECT_FALSE(Fill(With(BaseRow(), {{"E2max", "10"}})));
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Error: E2max is given, so D2min, D2max and E2min are needed"}));
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(CQFPControllerRegistry, IsRegisteredUnderCQFP) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "CQFP");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_CQFP);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_CQFP*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "CQFP");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
