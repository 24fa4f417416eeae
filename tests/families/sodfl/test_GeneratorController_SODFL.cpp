#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/sodfl/GeneratorController_SODFL.h"
#include "support/TwoTerminalRowContract.h"

namespace tessaly {
namespace test {

// The store defaults' diode. Its rows have no "Wmin", and its names keep their letter.
struct SODFLRow {
    using TController = TGeneratorController_SODFL;
    using TGenerator = TFootprintGenerator_SODFL;
    static constexpr const char* cNumberColumn = "Bmin";
    static constexpr bool cLetterWithRowGoals = true;
    static TCells Columns() {
        return {{"Bmin", "1.95"},  {"Bmax", "2.2"},  {"Lmin", "0.75"}, {"Lmax", "1.5"},
                {"Emin", "5.1"},   {"Emax", "5.6"},  {"Dmin", "3.3"},  {"Dmax", "3.95"},
                {"E1min", "4.05"}, {"E1max", "4.6"}, {"Amax", "1.1"},  {"DensityLevel", "N"}};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(SODFL, TwoTerminalRowContract, SODFLRow);

}  // namespace test

namespace {

using test::TCells;
using test::With;
using test::Without;

class SODFLControllerTest : public test::TwoTerminalRowTest<test::SODFLRow> {
protected:
    static TCells Row() { return test::SODFLRow::Columns(); }
};

// Catches a controller of another type, a column not reaching its field, and the height not
// becoming the footprint's.
TEST_F(SODFLControllerTest, RowIntoRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SODFL);
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 37);
    ASSERT_TRUE(Fill(With(Row(), {{"Emin", "3.4"},
                                  {"Emax", "3.8"},
                                  {"E1min", "2.5"},
                                  {"E1max", "2.9"},
                                  {"Dmin", "1.5"},
                                  {"Dmax", "1.9"},
                                  {"Bmin", "0.7"},
                                  {"Bmax", "1.0"},
                                  {"Lmin", "0.3"},
                                  {"Lmax", "0.7"},
                                  {"Amax", "1.03"},
                                  {"DensityLevel", "m"}})));
    EXPECT_EQ(Pkg().Emin, 3.4L);
    EXPECT_EQ(Pkg().E1max, 2.9L);
    EXPECT_EQ(Pkg().Dmin, 1.5L);
    EXPECT_EQ(Pkg().Bmax, 1.0L);
    EXPECT_EQ(Pkg().Lmin, 0.3L);
    EXPECT_EQ(Pkg().DensityLevel, 0);
    EXPECT_NEAR(Fp().MaxHeight(), 1.03L, 1e-12L);
    Generator().CalculateEverything();
    EXPECT_FALSE(Generator().CalculationRefused());
    EXPECT_EQ(Generator().Footprint(), "SODFL360X103-2M");
}

// Catches a package column demanded although the land values that stand in for it are in the row,
// one excused by only some of them, and one read when there but not counted.
TEST_F(SODFLControllerTest, LandValuesStandInForPackageColumns) {
    struct TCase {
        const char* What;
        TCells Cells;
        bool Passed;
        std::vector<std::string> Messages;
    };
    const TCells Outlines = {{"A", "4.6"}, {"B", "4"},    {"R1", "4.6"},
                             {"R2", "4"},  {"V1", "6.3"}, {"V2", "4.3"}};
    const std::vector<TCase> Cases = {
        {"Z, G and Y for E and L",
         With(Without(Row(), {"Emin", "Emax", "Lmin", "Lmax"}), {{"Z", "6"}, {"G", "2.1"}, {"Y", "1.95"}}),
         true,
         {}},
        {"Z alone",
         With(Without(Row(), {"Emin", "Emax"}), {{"Z", "6"}}),
         false,
         {"Error: Field \"Emin\" not found (1)", "Error: Field \"Emax\" not found (1)",
          "Error: Z is given, so G and Y are needed (1)"}},
        {"X for b", With(Without(Row(), {"Bmin", "Bmax"}), {{"X", "2.25"}}), true, {}},
        {"outlines for D and E1",
         With(Without(Row(), {"Dmin", "Dmax", "E1min", "E1max"}), Outlines),
         true,
         {}},
        {"outlines without R2",
         With(Without(Row(), {"Dmin", "Dmax", "E1max"}),
              {{"A", "4.6"}, {"B", "4"}, {"V1", "6.3"}, {"V2", "4.3"}}),
         false,
         {"Error: Field \"Dmin\" not found (1)", "Error: Field \"Dmax\" not found (1)",
          "Error: Field \"E1max\" not found (1)"}},
        {"a bad b beside X",
         With(Row(), {{"X", "2.25"}, {"Bmin", "wide"}}),
         false,
         {"Error: Invalid quantity \"wide\" in Real field \"Bmin\": expected a length in "
          "millimetres, such as 7 or 1.27 (0)"}},
        {"height and level",
         Without(Row(), {"Amax", "DensityLevel"}),
         false,
         {"Error: Field \"Amax\" not found (1)", "Error: Field \"DensityLevel\" not found (1)"}},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Fill(Case.Cells), Case.Passed) << Case.What;
        EXPECT_EQ(MessageTexts(), Case.Messages) << Case.What;
    }
}

// Catches a row whose outline and land values stand in for the package not calculated from them.
TEST_F(SODFLControllerTest, GivenLandsMakeTheFootprintWithoutTheirColumns) {
    ASSERT_TRUE(Fill(With(Without(Row(), {"Emin", "Emax", "Lmin", "Lmax", "Bmin", "Bmax"}),
                          {{"Z", "6"}, {"G", "2.1"}, {"Y", "1.95"}, {"X", "2.25"}})));
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused());
    EXPECT_NEAR(Fp().Cref, 4.05L, 1e-12L);
    EXPECT_NEAR(Fp().V1ref, 6.3L, 1e-12L);
}

// Catches a tolerance given alone that is not reported, or that leaves the defaults on.
TEST_F(SODFLControllerTest, PlacementToleranceAlone) {
    EXPECT_FALSE(Fill(With(Row(), {{"P", "0.05"}})));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: P is given, so F is needed (1)"});
    EXPECT_FALSE(Fp().CalculateDefaultTolerances);
    EXPECT_EQ(Pkg().P, 0.05L);
}

}  // namespace
}  // namespace tessaly
