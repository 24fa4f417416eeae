// The columns every two-terminal controller reads alike once its own are read (the row's fillet
// goals and the values that override the calculation), as one typed test suite that each family
// instantiates with its controller and a complete row of its own columns:
//
//   struct Chip2PinSMRow {
//       using TController = TGeneratorController_Chip2PinSM;
//       using TGenerator = TFootprintGenerator_Chip2PinSM;
//       static test::TCells Columns();     // a row the controller accepts
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Chip2PinSM, TwoTerminalRowContract, Chip2PinSMRow);
//
// A family whose rows have no "Wmin" names another body column for a bad number
// (static constexpr const char* cNumberColumn), and one whose names keep their density letter with
// the row's own goals says so (static constexpr bool cLetterWithRowGoals = true).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "support/MessageTexts.h"

namespace tessaly::test {

using TCells = std::vector<std::pair<std::string, std::string>>;

// Cells with More replacing or added to them.
inline TCells With(TCells Cells, const TCells& More) {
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

inline TCells Without(TCells Cells, std::initializer_list<std::string> Names) {
    std::erase_if(Cells, [&](const auto& Cell) {
        for (const auto& Name : Names)
            if (Cell.first == Name) return true;
        return false;
    });
    return Cells;
}

inline constexpr const char* cMissingGoals =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values. "
    "(3)";
inline constexpr const char* cInvalidGoals =
    "Warning: Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values. (3)";

template <class TFamily>
constexpr const char* NumberColumn() {
    if constexpr (requires { TFamily::cNumberColumn; })
        return TFamily::cNumberColumn;
    else
        return "Wmin";
}

template <class TFamily>
constexpr bool LetterWithRowGoals() {
    if constexpr (requires { TFamily::cLetterWithRowGoals; })
        return TFamily::cLetterWithRowGoals;
    else
        return false;
}

// A family's controller filled from rows, with the messages as texts and codes.
template <class TFamily>
class TwoTerminalRowTest : public ::testing::Test {
protected:
    using TGenerator = typename TFamily::TGenerator;

    bool Fill(const TCells& Cells) {
        Controller->ClearGenerator();
        Messages.Clear();
        TPackage Row(1);
        for (const auto& [Name, Value] : Cells) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    TGenerator& Generator() { return static_cast<TGenerator&>(*Controller->Generator()); }
    auto& Pkg() { return *Generator().PackageDef(); }
    auto& Fp() { return *Generator().FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<typename TFamily::TController> Controller =
        TGeneratorController::Make<typename TFamily::TController>();
};

template <class TFamily>
class TwoTerminalRowContract : public TwoTerminalRowTest<TFamily> {};

TYPED_TEST_SUITE_P(TwoTerminalRowContract);

// Catches a controller that reads the store, or whose generator is not its family's.
TYPED_TEST_P(TwoTerminalRowContract, MakesABatchGeneratorThatTakesACompleteRow) {
    ASSERT_NE(dynamic_cast<typename TypeParam::TGenerator*>(this->Controller->Generator()), nullptr);
    EXPECT_EQ(this->Controller->Generator()->StoreMode(), eStoreMode_Batch);
    EXPECT_TRUE(this->Fill(TypeParam::Columns())) << ::testing::PrintToString(this->MessageTexts());
    EXPECT_TRUE(this->MessageTexts().empty());
    EXPECT_TRUE(this->Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(this->Fp().CalculateDefaultTolerances);
    this->Generator().CalculateEverything();
    EXPECT_FALSE(this->Generator().CalculationRefused());
}

// Catches a row with only some fillet goals that drops the rest of the row (its land, tolerance,
// courtyard, silkscreen and assembly columns), or that uses some of its goals.
TYPED_TEST_P(TwoTerminalRowContract, PartialFilletRowWarnsAndStillReadsTheRest) {
    const TCells Row = With(TypeParam::Columns(), {{"JTmin", "0.513"},
                                                   {"JHmin", "0.4"},
                                                   {"C", "3.1"},
                                                   {"CYExcess", "0.4"},
                                                   {"F", "0.02"},
                                                   {"P", "0.03"},
                                                   {"V1", "5.1"},
                                                   {"V2", "3.3"},
                                                   {"A", "2.2"},
                                                   {"B", "1.1"}});
    EXPECT_TRUE(this->Fill(Row));
    EXPECT_EQ(this->MessageTexts(), std::vector<std::string>{cMissingGoals});
    EXPECT_TRUE(this->Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(this->Fp().CrefGiven);
    EXPECT_EQ(this->Fp().Cref, 3.1L);
    EXPECT_TRUE(this->Fp().CYExcessGiven);
    EXPECT_FALSE(this->Fp().CalculateDefaultTolerances);
    EXPECT_EQ(this->Pkg().P, 0.03L);
    EXPECT_TRUE(this->Fp().CourtyardGiven);
    EXPECT_TRUE(this->Fp().AssemblyGiven);
    EXPECT_EQ(this->Fp().Bref, 1.1L);
    this->Generator().CalculateEverything();
    EXPECT_NE(this->Pkg().JTmin, 0.513L);  // the family's goals, not the row's
    EXPECT_EQ(this->Fp().V1ref, 5.1L);
}

// Catches the row's goals not used, and a name that keeps a density letter although no table gave
// the goals (or, in a family that sets its letter on every calculation, loses it).
TYPED_TEST_P(TwoTerminalRowContract, CompleteGoalsAreUsedAndTheNameHasNoLetter) {
    ASSERT_TRUE(
        this->Fill(With(TypeParam::Columns(), {{"JTmin", "0.31"}, {"JHmin", "0.12"}, {"JSmin", "0.04"}})));
    EXPECT_TRUE(this->MessageTexts().empty());
    EXPECT_FALSE(this->Fp().CalculateFootprintValuesFromFillets);
    this->Generator().CalculateEverything();
    EXPECT_EQ(this->Pkg().JTmin, 0.31L);
    EXPECT_EQ(this->Pkg().JHmin, 0.12L);
    EXPECT_EQ(this->Pkg().JSmin, 0.04L);
    const std::string Name = this->Generator().Footprint();
    ASSERT_FALSE(Name.empty());
    if constexpr (LetterWithRowGoals<TypeParam>()) {
        EXPECT_EQ(this->Fp().DensityLevel, "N");
        EXPECT_EQ(Name.back(), 'N') << Name;
    } else {
        EXPECT_EQ(this->Fp().DensityLevel, "");
        EXPECT_TRUE(Name.back() >= '0' && Name.back() <= '9') << Name;
    }
}

// Catches a goal read although its land value makes it unnecessary, and a bad goal that fails the
// row or is used.
TYPED_TEST_P(TwoTerminalRowContract, GoalsBesideTheirLandValuesAndBadGoals) {
    EXPECT_TRUE(this->Fill(With(TypeParam::Columns(),
                                {{"X", "1.3"}, {"JTmin", "0.3"}, {"JHmin", "0.1"}, {"JSmin", "not read"}})));
    EXPECT_TRUE(this->MessageTexts().empty());
    EXPECT_FALSE(this->Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(this->Fp().Xmax, 1.3L);

    EXPECT_TRUE(
        this->Fill(With(TypeParam::Columns(), {{"JTmin", "abc"}, {"JHmin", "0.1"}, {"JSmin", "0.02"}})));
    EXPECT_EQ(this->MessageTexts(),
              (std::vector<std::string>{"Error: Invalid quantity \"abc\" in Real field \"JTmin\": expected a "
                                        "length in millimetres, such as 7 or 1.27 (0)",
                                        cInvalidGoals}));
    EXPECT_TRUE(this->Fp().CalculateFootprintValuesFromFillets);
}

// Catches a partly given group that is not demanded whole, or refused without naming what it needs
// and why, and a bad number accepted.
TYPED_TEST_P(TwoTerminalRowContract, PartlyGivenGroupsFail) {
    struct TCase {
        TCells More;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> Cases = {
        {{{"G", "0.5"}}, {"Error: G is given, so Z and Y are needed (1)"}},
        {{{"F", "0.1"}}, {"Error: F is given, so P is needed (1)"}},
        {{{"V1", "4"}}, {"Error: V1 is given, so V2 is needed (1)"}},
        {{{"R2", "1"}}, {"Error: R2 is given, so R1 is needed (1)"}},
        {{{"B", "1"}}, {"Error: B is given, so A is needed (1)"}},
        {{{"C", "six"}},
         {"Error: Invalid quantity \"six\" in Real field \"C\": expected a length in millimetres, such as 7 "
          "or 1.27 (0)"}},
    };
    for (const TCase& Case : Cases) {
        EXPECT_FALSE(this->Fill(With(TypeParam::Columns(), Case.More)));
        EXPECT_EQ(this->MessageTexts(), Case.Messages);
    }
    // A group's flags go on with its first column.
    EXPECT_TRUE(this->Fp().CrefGiven);
}

// Catches a given land or outline value that the chain recalculates.
TYPED_TEST_P(TwoTerminalRowContract, GivenValuesSurviveTheChain) {
    ASSERT_TRUE(this->Fill(With(TypeParam::Columns(), {{"Z", "4.2"},
                                                       {"G", "1.2"},
                                                       {"Y", "1.5"},
                                                       {"C", "2.8"},
                                                       {"X", "1.0"},
                                                       {"CYExcess", "0.3"},
                                                       {"F", "0.05"},
                                                       {"P", "0.07"},
                                                       {"V1", "5"},
                                                       {"V2", "2.5"},
                                                       {"R1", "0.4"},
                                                       {"R2", "2.0"},
                                                       {"A", "3"},
                                                       {"B", "1.5"}})));
    this->Generator().CalculateEverything();
    ASSERT_FALSE(this->Generator().CalculationRefused());
    EXPECT_EQ(this->Fp().Zmax, 4.2L);
    EXPECT_EQ(this->Fp().Gmin, 1.2L);
    EXPECT_EQ(this->Fp().Yref, 1.5L);
    EXPECT_EQ(this->Fp().Cref, 2.8L);
    EXPECT_EQ(this->Fp().Xmax, 1.0L);
    EXPECT_EQ(this->Fp().CYExcess, 0.3L);
    EXPECT_EQ(this->Pkg().F, 0.05L);
    EXPECT_EQ(this->Pkg().P, 0.07L);
    EXPECT_EQ(this->Fp().V1ref, 5.0L);
    EXPECT_EQ(this->Fp().V2ref, 2.5L);
    EXPECT_EQ(this->Fp().R1ref, 0.4L);
    EXPECT_EQ(this->Fp().R2ref, 2.0L);
    EXPECT_EQ(this->Fp().Aref, 3.0L);
    EXPECT_EQ(this->Fp().Bref, 1.5L);
    // The body follows the given assembly outline.
    EXPECT_EQ(this->Fp().ComponentBodyWidth, 3.0L);
    EXPECT_EQ(this->Fp().ComponentBodyLength, 1.5L);
}

// Catches a required body column or density letter that goes missing or bad without failing the
// row.
TYPED_TEST_P(TwoTerminalRowContract, MissingAndBadBodyValuesFailTheRow) {
    EXPECT_FALSE(this->Fill(Without(TypeParam::Columns(), {"Lmax", "DensityLevel"})));
    EXPECT_EQ(this->MessageTexts(),
              (std::vector<std::string>{"Error: Field \"Lmax\" not found (1)",
                                        "Error: Field \"DensityLevel\" not found (1)"}));
    const std::string Column = NumberColumn<TypeParam>();
    EXPECT_FALSE(this->Fill(With(TypeParam::Columns(), {{Column, "1,5"}, {"DensityLevel", "A"}})));
    EXPECT_EQ(this->MessageTexts(),
              (std::vector<std::string>{
                  "Error: Invalid quantity \"1,5\" in Real field \"" + Column +
                      "\": expected a length in millimetres, such as 7 or 1.27 (0)",
                  "Error: Invalid quantity \"A\" in field \"DensityLevel\": expected M, N or L (0)"}));
}

REGISTER_TYPED_TEST_SUITE_P(TwoTerminalRowContract, MakesABatchGeneratorThatTakesACompleteRow,
                            PartialFilletRowWarnsAndStillReadsTheRest,
                            CompleteGoalsAreUsedAndTheNameHasNoLetter, GoalsBesideTheirLandValuesAndBadGoals,
                            PartlyGivenGroupsFail, GivenValuesSurviveTheChain,
                            MissingAndBadBodyValuesFailTheRow);

}  // namespace tessaly::test
