/*
 * Tests of TakeFilletGoals, one run per case: each case sets the fillet switch, a density level
 * and a letter rule, then checks the answer, the package's three goals, the letter and the
 * reported errors. The goals start at 1, 2 and 3 and the letter at "?", so any value a call leaves
 * alone reads back unchanged. TGoalsGenerator owns the message manager its base reports into. Each
 * case's test name comes from its label.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/FamilyConventions.h"
#include "core/MessageManager.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

class TGoalsGenerator : public TFootprintGenerator {
public:
    TGoalsGenerator()
        : TFootprintGenerator("Goals", {}, nullptr, false, std::make_unique<TPackageDefinition>(),
                              std::make_unique<TFootprintDefinition>(), eStoreMode_Batch) {
        // Errors raised during the call land in Messages, which the test reads back through
        // MessageTexts.
        SetMessageManager(&Messages);
    }
    TMessageManager Messages;
};

struct TGoalsCase {
    const char* What;
    bool FromTable;
    TDensityLetterRule Rule;
    int32_t Level;
    bool Answer;
    long double Toe, Heel, Side;  // the goals afterwards
    const char* Letter;           // afterwards; "?" is the letter before
    std::vector<std::string> Messages;
};

class TakeFilletGoalsTest : public ::testing::TestWithParam<TGoalsCase> {};

// Catches goals taken while the fillet switch is off, a letter set or kept against the family's
// rule, and a level outside the table read past its end instead of refused.
TEST_P(TakeFilletGoalsTest, TakesTheRowAndTheLetterAsTheRuleSays) {
    const TGoalsCase& Case = GetParam();
    TGoalsGenerator Generator;
    TPackageDefinition& Pkg = *Generator.PackageDef();
    // The cases where the switch is off or the level is refused expect exactly these three values
    // back, proving the row was not taken.
    Pkg.JTmin = 1;
    Pkg.JHmin = 2;
    Pkg.JSmin = 3;
    Generator.FootprintDef()->CalculateFootprintValuesFromFillets = Case.FromTable;
    std::string Letter = "?";
    EXPECT_EQ(TakeFilletGoals(Generator, JLeadFilletGoals, Case.Level, Letter, Case.Rule), Case.Answer);
    EXPECT_EQ(Pkg.JTmin, Case.Toe);
    EXPECT_EQ(Pkg.JHmin, Case.Heel);
    EXPECT_EQ(Pkg.JSmin, Case.Side);
    EXPECT_EQ(Letter, Case.Letter);
    // A refused level must yield exactly one error, and every accepted case must yield none.
    EXPECT_EQ(test::MessageTexts(Generator.Messages, true), Case.Messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TakeFilletGoalsTest, ::testing::Values(
    TGoalsCase{"level A", true, eDensityLetter_Always, 0, true, 0.10L, 0.55L, 0.05L, "M", {}},
    TGoalsCase{"level B", true, eDensityLetter_WithGoals, 1, true, 0.00L, 0.35L, 0.03L, "N", {}},
    TGoalsCase{"level C", true, eDensityLetter_Always, 2, true, -0.10L, 0.15L, 0.01L, "L", {}},
    TGoalsCase{"switch off, letter always", false, eDensityLetter_Always, 2, true, 1, 2, 3, "L", {}},
    TGoalsCase{"switch off, letter with goals", false, eDensityLetter_WithGoals, 2, true, 1, 2, 3, "?", {}},
    TGoalsCase{"level 3", true, eDensityLetter_Always, 3, false, 1, 2, 3, "?",
               {"Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted (0)"}},
    TGoalsCase{"level -1", false, eDensityLetter_Always, -1, false, 1, 2, 3, "?",
               {"Error: Invalid quantity -1 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted (0)"}}),
    [](const auto& Info) {
        std::string Name = Info.param.What;
        // Test names may hold only letters, digits and underscores, so "switch off, letter always"
        // becomes "switch_off__letter_always". The cast keeps isalnum defined for negative chars.
        for (char& C : Name) if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
        return Name;
    });
// clang-format on

}  // namespace
}  // namespace tessaly
