#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/sot223/GeneratorController_SOT223.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TCells = std::vector<std::pair<std::string, std::string>>;

// A package row with every package column of the default SOT223.
TCells PackageColumns() {
    return {{"Bmin", "0.6"},  {"Bmax", "0.88"},  {"B2min", "2.9"},     {"B2max", "3.18"}, {"Lmin", "0.9"},
            {"Lmax", "1.3"},  {"Emin", "6.7"},   {"Emax", "7.3"},      {"Dmin", "6.3"},   {"Dmax", "6.7"},
            {"E1min", "3.3"}, {"E1max", "3.7"},  {"Amax", "1.8"},      {"A1min", "0.02"}, {"PinCount", "4"},
            {"Pitch", "2.3"}, {"Pitch1", "4.6"}, {"DensityLevel", "N"}};
}

TCells With(TCells Cells, const TCells& More) {
    for (const auto& Cell : More) {
        bool Replaced = false;
        for (auto& Existing : Cells)
            if (Existing.first == Cell.first) {
                Existing.second = Cell.second;
                Replaced = true;
            }
        if (!Replaced) Cells.push_back(Cell);
    }
    return Cells;
}

TCells Without(TCells Cells, std::initializer_list<std::string> Names) {
    std::erase_if(Cells, [&](const auto& Cell) {
        for (const auto& Name : Names)
            if (Cell.first == Name) return true;
        return false;
    });
    return Cells;
}

class SOT223ControllerTest : public ::testing::Test {
protected:
    bool Fill(const TCells& Cells) {
        TPackage Row(1);
        for (const auto& [Name, Value] : Cells) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    TFootprintGenerator_SOT223& Generator() {
        return static_cast<TFootprintGenerator_SOT223&>(*Controller->Generator());
    }
    TSOT223PackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TSOT223FootprintDefinition& Fp() { return *Generator().FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_SOT223> Controller =
        TGeneratorController::Make<TGeneratorController_SOT223>();
};

constexpr const char* cMissingGoals =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values. "
    "(3)";
constexpr const char* cInvalidGoals =
    "Warning: Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values. (3)";

// Catches a controller of another family or type, or a generator that reads the options store.
TEST_F(SOT223ControllerTest, MakesABatchGeneratorOfTheFamily) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SOT223);
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 12);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_SOT223*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->StoreMode(), eStoreMode_Batch);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "SOT223");
}

// Catches a package column not reaching its field, the pattern copies (pin count, pitches, height)
// not made, or a switch left off; the row must then give the worked example.
TEST_F(SOT223ControllerTest, PackageRowFillsTheRecordsAndGivesTheWorkedExample) {
    Fp().CalculateFootprint = false;
    Generator().SetCourtyardEnabled(false);
    const TCells Row = With(
        PackageColumns(),
        {{"PinCount", "5"}, {"Pitch", "1.5"}, {"Pitch1", "6"}, {"Amax", "1.801"}, {"DensityLevel", "L"}});
    ASSERT_TRUE(Fill(Row)) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Pkg().PinCount, 5);
    EXPECT_EQ(Pkg().Pitch1, 6.0L);
    EXPECT_EQ(Pkg().DensityLevel, 2);
    EXPECT_EQ(Fp().PinCount, 5);
    EXPECT_EQ(Fp().Pref, 1.5L);
    EXPECT_EQ(Fp().P1ref, 6.0L);
    EXPECT_NEAR(Fp().MaxHeight(), 1.81L, 1e-12L);  // rounded up by the setter
    EXPECT_TRUE(Fp().CalculateFootprint);
    EXPECT_TRUE(Generator().CourtyardEnabled());

    Controller->ClearGenerator();
    ASSERT_TRUE(Fill(PackageColumns()));
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "SOT230P700X180-4N");
    EXPECT_NEAR(Fp().X2max, 3.25L, 1e-12L);
    EXPECT_NEAR(Fp().Cref, 5.85L, 1e-12L);
}

// Catches package pairs demanded although the row's land values replace them, or not demanded
// although they are needed.
TEST_F(SOT223ControllerTest, LandColumnsMakeTheirPackagePairsOptional) {
    struct TCase {
        const char* What;
        TCells Row;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> Cases = {
        {"X replaces b", With(Without(PackageColumns(), {"Bmin", "Bmax"}), {{"X", "1.1"}}), {}},
        {"X2 replaces b2", With(Without(PackageColumns(), {"B2min", "B2max"}), {{"X2", "3.5"}}), {}},
        {"A replaces E1",
         With(Without(PackageColumns(), {"E1min", "E1max"}), {{"A", "3.6"}, {"B", "6.6"}}),
         {}},
        {"B, R2 and V2 replace D",
         With(Without(PackageColumns(), {"Dmin", "Dmax"}),
              {{"A", "3.6"}, {"B", "6.6"}, {"R1", "3"}, {"R2", "6.6"}, {"V1", "8.5"}, {"V2", "7.2"}}),
         {}},
        {"Z and G replace E and L",
         With(Without(PackageColumns(), {"Emin", "Emax", "Lmin", "Lmax"}),
              {{"Z", "8"}, {"G", "3.7"}, {"Y", "2.15"}}),
         {}},
        {"G alone keeps E",
         With(Without(PackageColumns(), {"Emin", "Lmin", "Lmax"}), {{"G", "3.7"}}),
         {"Error: Field \"Emin\" not found (1)", "Error: G is given, so Z and Y are needed (1)"}},
        {"B and R2 without V2 keep D",
         With(Without(PackageColumns(), {"Dmax"}), {{"B", "6.6"}, {"R2", "6.6"}}),
         {"Error: Field \"Dmax\" not found (1)", "Error: R2 is given, so R1 is needed (1)",
          "Error: B is given, so A is needed (1)"}},
        {"always required",
         Without(PackageColumns(), {"A1min", "Pitch1", "DensityLevel"}),
         {"Error: Field \"A1min\" not found (1)", "Error: Field \"Pitch1\" not found (1)",
          "Error: Field \"DensityLevel\" not found (1)"}},
    };
    for (const TCase& Case : Cases) {
        Controller->ClearGenerator();
        Messages.Clear();
        EXPECT_EQ(Fill(Case.Row), Case.Messages.empty()) << Case.What;
        EXPECT_EQ(MessageTexts(), Case.Messages) << Case.What;
    }
}

// Catches a given land value that the chain recalculates, or a flag set without its value read.
TEST_F(SOT223ControllerTest, GivenLandValuesSurviveTheChain) {
    const TCells Row = With(PackageColumns(), {{"Z", "8.3"},
                                               {"G", "3.9"},
                                               {"Y", "2.2"},
                                               {"C", "6.2"},
                                               {"X", "1.2"},
                                               {"X2", "3.6"},
                                               {"CYExcess", "0.4"},
                                               {"F", "0.05"},
                                               {"P", "0.05"}});
    ASSERT_TRUE(Fill(Row)) << ::testing::PrintToString(MessageTexts());
    EXPECT_FALSE(Fp().CalculateDefaultTolerances);
    Generator().CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 8.3L);
    EXPECT_EQ(Fp().Gmin, 3.9L);
    EXPECT_EQ(Fp().Yref, 2.2L);
    EXPECT_EQ(Fp().Cref, 6.2L);
    EXPECT_EQ(Fp().Xmax, 1.2L);
    EXPECT_EQ(Fp().X2max, 3.6L);
    EXPECT_EQ(Fp().CYExcess, 0.4L);
    EXPECT_EQ(Pkg().F, 0.05L);
    EXPECT_NEAR(Fp().V1ref, 9.1L, 1e-12L);  // 8.3 + 2 * 0.4
}

// Catches a partly given group that is not demanded whole.
TEST_F(SOT223ControllerTest, PartlyGivenGroupsFail) {
    struct TCase {
        TCells More;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> Cases = {
        {{{"Z", "8"}}, {"Error: Z is given, so G and Y are needed (1)"}},
        {{{"F", "0.1"}}, {"Error: F is given, so P is needed (1)"}},
        {{{"V1", "9"}}, {"Error: V1 is given, so V2 is needed (1)"}},
        {{{"R2", "6"}}, {"Error: R2 is given, so R1 is needed (1)"}},
        {{{"C", "six"}},
         {"Error: Invalid quantity \"six\" in Real field \"C\": expected a length in millimetres, such as 7 "
          "or 1.27 (0)"}},
    };
    for (const TCase& Case : Cases) {
        Controller->ClearGenerator();
        Messages.Clear();
        EXPECT_FALSE(Fill(With(PackageColumns(), Case.More)));
        EXPECT_EQ(MessageTexts(), Case.Messages);
    }
    // The flags of a group go on with its first column.
    EXPECT_TRUE(Fp().CrefGiven);
}

// ---- Fillet goals ----

// Catches a partial fillet row that drops the rest of the row, or uses some of its goals.
TEST_F(SOT223ControllerTest, PartialFilletRowWarnsAndStillReadsTheRest) {
    const TCells Row =
        With(PackageColumns(), {{"JTmin", "0.5"}, {"JHmin", "0.4"}, {"C", "6.1"}, {"X2", "3.6"}});
    EXPECT_TRUE(Fill(Row));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{cMissingGoals});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CrefGiven);
    EXPECT_EQ(Fp().Cref, 6.1L);
    EXPECT_TRUE(Fp().X2maxGiven);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.35L);  // the family's goals, not the row's
    EXPECT_EQ(Pkg().JHmin, 0.35L);
    EXPECT_EQ(Pkg().JS2min, 0);

    // The tab's goal alone is a partial row as well.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_TRUE(Fill(With(PackageColumns(), {{"JS2min", "0.1"}})));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{cMissingGoals});
    EXPECT_EQ(Pkg().JS2min, 0);
}

// Catches the row's goals not used, or the tab's goal not falling back to the row's side goal.
TEST_F(SOT223ControllerTest, CompleteGoalsAreUsedAndTheTabFallsBackToTheSideGoal) {
    ASSERT_TRUE(Fill(
        With(PackageColumns(), {{"JTmin", "0.5"}, {"JHmin", "0.4"}, {"JSmin", "0.1"}, {"JS2min", "0.2"}})));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.5L);
    EXPECT_EQ(Pkg().JSmin, 0.1L);
    EXPECT_EQ(Pkg().JS2min, 0.2L);
    // b2 2.9 + 0.4 + RMS(0.28) = 3.6137 -> 3.6; b 0.6 + 0.2 + 0.3137 -> 1.1
    EXPECT_NEAR(Fp().X2max, 3.6L, 1e-12L);
    EXPECT_NEAR(Fp().Xmax, 1.1L, 1e-12L);
    EXPECT_EQ(Generator().Footprint(), "SOT230P700X180-4N");

    // Without "JS2min" or "X2": the read fails on its own, the tab takes JSmin, the row stands.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_TRUE(Fill(With(PackageColumns(), {{"JTmin", "0.5"}, {"JHmin", "0.4"}, {"JSmin", "0.1"}})));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: Field \"JS2min\" not found (1)"});
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(Pkg().JS2min, 0.1L);

    // With "X2" the tab's goal may be left out without a word; with "Z" and "G", so may theirs.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_TRUE(Fill(
        With(PackageColumns(), {{"Z", "8"}, {"G", "3.7"}, {"Y", "2.15"}, {"JSmin", "0.1"}, {"X2", "3.4"}})));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
}

// Catches a bad goal that fails the row, is used, or leaves the tab on a goal that is not calculated.
TEST_F(SOT223ControllerTest, InvalidGoalsFallBackToCalculatedOnesWithoutFailingTheRow) {
    EXPECT_TRUE(Fill(
        With(PackageColumns(), {{"JTmin", "abc"}, {"JHmin", "0.4"}, {"JSmin", "0.1"}, {"JS2min", "0.2"}})));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Error: Invalid quantity \"abc\" in Real field \"JTmin\": expected a "
                                        "length in millimetres, such as 7 or 1.27 (0)",
                                        cInvalidGoals}));
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JSmin, 0.03L);
    EXPECT_NEAR(Fp().X2max, 3.25L, 1e-12L);
}

// ---- Pin order and pin count ----

// Catches a pin order not applied, a wrong-length order not stopping the row, and an empty one not
// ignored.
TEST_F(SOT223ControllerTest, PinOrder) {
    ASSERT_TRUE(Fill(With(PackageColumns(), {{"PinOrder", "3,2,1,4"}})));
    EXPECT_EQ(Generator().GetPinNumber(1), 3);
    EXPECT_EQ(Generator().GetPinNumber(4), 4);

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(With(PackageColumns(), {{"PinOrder", "1,2,3"}, {"C", "6"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Field \"PinOrder\" requires 4 pin numbers (0)"});
    EXPECT_FALSE(Fp().CrefGiven);  // nothing after the pin order is read

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_TRUE(Fill(With(PackageColumns(), {{"PinOrder", ""}})));
    EXPECT_FALSE(Fp().PinOrderGiven());
}

// Catches a pin count or pitch that the family cannot draw reaching the chain, and a density letter
// outside M, N, L accepted.
TEST_F(SOT223ControllerTest, CountsPitchesAndLevelsTheFamilyCannotUseFailTheRow) {
    const std::vector<std::pair<TCells, std::string>> Cases = {
        {{{"PinCount", "0"}},
         "Error: Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted (0)"},
        {{{"PinCount", "-3"}},
         "Error: Invalid quantity -3 in field PinCount: a whole number from 1 to 1000 is accepted (0)"},
        {{{"PinCount", "100000"}},
         "Error: Invalid quantity 100000 in field PinCount: a whole number from 1 to 1000 is accepted (0)"},
        {{{"Pitch", "0"}}, "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted (0)"},
        {{{"DensityLevel", "A"}},
         "Error: Invalid quantity \"A\" in field \"DensityLevel\": expected M, N or L (0)"},
    };
    for (const auto& [More, Message] : Cases) {
        Controller->ClearGenerator();
        Messages.Clear();
        EXPECT_FALSE(Fill(With(PackageColumns(), More)));
        ASSERT_EQ(Messages.MessageItemCount(), 1);
        EXPECT_EQ(MessageTexts()[0], Message);
    }
}

}  // namespace
}  // namespace tessaly
