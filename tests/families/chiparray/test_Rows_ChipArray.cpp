// Package rows of the Chip Array family and the footprints they must give.
#include <gtest/gtest.h>

#include "families/chiparray/GeneratorController_ChipArray.h"
#include "families/kits/dualrow/RowCaseTest.h"

namespace tessaly {
namespace {

using test::Changed;
using test::TRowColumns;
using test::Written;

// A 0603 x 4 array with convex terminations at pitch 0.8, its end ones wide.
TRowColumns Array0603() {
    return {{"PackageType", "ConvexS"},
            {"DensityLevel", "N"},
            {"Dmin", "3.05"},
            {"Dmax", "3.35"},
            {"Emin", "1.40"},
            {"Emax", "1.80"},
            {"Bmin", "0.25"},
            {"Bmax", "0.55"},
            {"B1min", "0.46"},
            {"B1max", "0.76"},
            {"Lmin", "0.30"},
            {"Lmax", "0.50"},
            {"Amin", "0"},
            {"Amax", "1.00"},
            {"PinCount", "8"},
            {"Pitch", "0.8"}};
}

using TRowCase = test::TTableRow;

class ChipArrayRowTest : public test::TRowTableTest {};

// Catches the sides of the assembly outline between blocks that meet drawn as tracks of no length.
TEST_P(ChipArrayRowTest, RowGivesItsFootprint) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_ChipArray>(Changed(Array0603(), Case.Changes)), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChipArrayRowTest,
                         ::testing::Values(TRowCase{"AsItIs", {}, Written(8)},
                                           TRowCase{"WideEndsThatMeet", {{"B1max", "1.0"}}, Written(8)},
                                           // Their lands overlap, which is warned of alone.
                                           TRowCase{"ConcaveTerminationsThatMeet",
                                                    {{"PackageType", "Concave"},
                                                     {"Dmin", "3.00"},
                                                     {"Dmax", "3.40"},
                                                     {"B1min", "0"},
                                                     {"B1max", "0"},
                                                     {"Bmax", "1.0"}},
                                                    Written(8, "overlap by 0.050 mm")}),
                         test::TableRowName);

}  // namespace
}  // namespace tessaly
