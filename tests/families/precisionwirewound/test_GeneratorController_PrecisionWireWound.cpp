#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/precisionwirewound/GeneratorController_PrecisionWireWound.h"
#include "support/TwoTerminalRowContract.h"

namespace tessaly {
namespace test {

// A 1008 inductor, pin 1 marked.
struct WireWoundRow {
    using TController = TGeneratorController_PrecisionWireWound;
    using TGenerator = TFootprintGenerator_PrecisionWireWound;
    static TCells Columns() {
        return {{"Tmin", "0.37"}, {"Tmax", "0.65"},      {"Lmin", "2.2"},     {"Lmax", "2.8"},
                {"Wmin", "2.1"},  {"Wmax", "2.54"},      {"TWmin", "1.95"},   {"TWmax", "2.11"},
                {"Amax", "2.29"}, {"DensityLevel", "N"}, {"PolarityPin", "1"}};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(PrecisionWireWound, TwoTerminalRowContract, WireWoundRow);

}  // namespace test

namespace {

using test::TCells;
using test::With;
using test::Without;

class WireWoundControllerTest : public test::TwoTerminalRowTest<test::WireWoundRow> {
protected:
    static TCells Row() { return test::WireWoundRow::Columns(); }
};

// Catches a controller of another type, a column not reaching its field, the height not becoming
// the footprint's, and a row whose calculated name is not the worked example's.
TEST_F(WireWoundControllerTest, RowIntoRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorTYpe_PrecisionWireWound);
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 21);
    EXPECT_EQ(Generator().DefsPrefix(), "PrecisionWireWound");
    ASSERT_TRUE(Fill(With(Row(), {{"Amax", "2.291"}})));
    EXPECT_EQ(Pkg().TWmax, 2.11L);
    EXPECT_NEAR(Fp().MaxHeight(), 2.3L, 1e-12L);
    EXPECT_EQ(Pkg().A1min, 0);
    EXPECT_EQ(Fp().Polarity, "1");
    ASSERT_TRUE(Fill(Row()));
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "INDP2523X23N");
}

// Catches a polarity pin trimmed or accepted out of its three values, and a list without the
// column passing.
TEST_F(WireWoundControllerTest, PolarityPins) {
    struct TCase {
        const char* Pin;  // null: no column
        bool Passed;
        const char* Polarity;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> Cases = {
        {"", true, "", {}},
        {"2", true, "2", {}},
        {" 1", false, "", {"Error: Field \"PolarityPin\" is \" 1\". It must be blank, 1 or 2 (0)"}},
        {"3", false, "", {"Error: Field \"PolarityPin\" is \"3\". It must be blank, 1 or 2 (0)"}},
        {nullptr, false, "", {"Error: Field \"PolarityPin\" not found (1)"}},
    };
    for (const TCase& Case : Cases) {
        TCells Cells = With(Without(Row(), {"PolarityPin"}), {{"C", "2.4"}});
        if (Case.Pin != nullptr) Cells.push_back({"PolarityPin", Case.Pin});
        const std::string What = Case.Pin ? Case.Pin : "(none)";
        EXPECT_EQ(Fill(Cells), Case.Passed) << What;
        EXPECT_EQ(Fp().Polarity, Case.Polarity) << What;
        EXPECT_EQ(MessageTexts(), Case.Messages) << What;
        // A bad pin stops the row; a missing one is read on.
        EXPECT_EQ(Fp().CrefGiven, Case.Passed || Case.Pin == nullptr) << What;
    }
}

}  // namespace
}  // namespace tessaly
