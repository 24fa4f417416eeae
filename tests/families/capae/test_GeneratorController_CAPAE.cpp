#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/capae/GeneratorController_CAPAE.h"
#include "support/TwoTerminalRowContract.h"

namespace tessaly {
namespace test {

// The worked example: a 6.3 mm can on a 6.6 mm plate.
struct CAPAERow {
    using TController = TGeneratorController_CAPAE;
    using TGenerator = TFootprintGenerator_CAPAE;
    static TCells Columns() {
        return {{"Tmin", "1.7"},   {"Tmax", "2.1"},      {"Lmin", "7.0"},  {"Lmax", "7.6"},
                {"L1min", "6.45"}, {"L1max", "6.75"},    {"Wmin", "6.45"}, {"Wmax", "6.75"},
                {"TWmin", "0.55"}, {"TWmax", "0.85"},    {"Dmin", "6.2"},  {"Dmax", "6.4"},
                {"Amax", "5.7"},   {"DensityLevel", "N"}};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(CAPAE, TwoTerminalRowContract, CAPAERow);

}  // namespace test

namespace {

using test::TCells;
using test::With;
using test::Without;

class CAPAEControllerTest : public test::TwoTerminalRowTest<test::CAPAERow> {
protected:
    static TCells Row() { return test::CAPAERow::Columns(); }
};

// Catches a controller of another type, a column not reaching its field, the height not becoming
// the footprint's, and a standoff other than 0: the worked example from its row.
TEST_F(CAPAEControllerTest, RowIntoRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_CAPAE);
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 36);
    Generator().PackageDef()->A1min = 0.3L;
    ASSERT_TRUE(Fill(With(Row(), {{"Amax", "5.701"}, {"DrawingNote", "see drawing"}})));
    EXPECT_EQ(Pkg().Tmax, 2.1L);
    EXPECT_EQ(Pkg().L1min, 6.45L);
    EXPECT_EQ(Pkg().L1max, 6.75L);
    EXPECT_EQ(Pkg().TWmin, 0.55L);
    EXPECT_EQ(Pkg().Dmin, 6.2L);
    EXPECT_EQ(Pkg().Dmax, 6.4L);
    EXPECT_EQ(Pkg().DensityLevel, 1);
    EXPECT_EQ(Pkg().A1min, 0);
    EXPECT_NEAR(Fp().MaxHeight(), 5.71L, 1e-12L);
    EXPECT_EQ(Fp().DrawingNote(), "See DrawingNote");
    ASSERT_TRUE(Fill(Row()));
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "CAPAE7366X57N");
    EXPECT_NEAR(Fp().Cref, 5.95L, 1e-12L);
}

// Catches a column of the can or the plate that is not required, or whose bad value passes.
TEST_F(CAPAEControllerTest, PlateAndCanColumnsAreRequired) {
    EXPECT_FALSE(Fill(Without(Row(), {"L1max", "Dmin"})));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error: Field \"L1max\" not found (1)",
                                                        "Error: Field \"Dmin\" not found (1)"}));
    EXPECT_FALSE(Fill(With(Row(), {{"Dmax", "6,4"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{
                  "Error: Invalid quantity \"6,4\" in Real field \"Dmax\": expected a length in "
                  "millimetres, such as 7 or 1.27 (0)"});
}

}  // namespace
}  // namespace tessaly
