#include <gtest/gtest.h>

#include "families/dip/GeneratorController_DIP.h"
#include "families/kits/throughhole/ThroughHoleTestKit.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// Catches a record that starts from anything but zero: a batch row must not inherit values.
TEST(DIPRecordsTest, StartFromNothing) {
    TFootprintGenerator_DIP Generator("DIP", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 0);
    EXPECT_EQ(Generator.PackageDef()->Pitch, 0);
    EXPECT_EQ(Generator.PackageDef()->DensityLevel, 1);  // never read: the courtyard excess is 0.25
    EXPECT_EQ(Generator.FootprintDef()->PackageType, eDIP_Normal);
    EXPECT_EQ(Generator.FootprintDef()->MaxHeight(), 0);
    EXPECT_EQ(Generator.GetFrameCount(), 0);
    EXPECT_EQ(Generator.Footprint(), "");
}

struct TKindCase {
    const char* Label;
    test::TRowValues Values;
    TDipPackageType Kind;
};

class DIPKindTest : public ::testing::TestWithParam<TKindCase> {};

// Catches the rules taken in another order, a missing value not counted as 0, and a value that is
// no number counted as one.
TEST_P(DIPKindTest, KindFromTheRowsDimensions) {
    const TPackage Row = test::MakeRow(GetParam().Values);
    EXPECT_EQ(DIPPackageKind(TBatchRow(Row, nullptr)), GetParam().Kind);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, DIPKindTest, ::testing::Values(
    TKindCase{"SilkscreenWiderThanRows", {{"R1", "8"}, {"C", "7.62"}, {"Emin", "6.1"}, {"RowSpacing", "7.62"}}, eDIP_PegLead},
    TKindCase{"RowsOutsideBody", {{"Emin", "6.1"}, {"Emax", "7.11"}, {"RowSpacing", "7.62"}}, eDIP_Normal},
    TKindCase{"RowsInsideBody", {{"Emin", "8"}, {"RowSpacing", "7.62"}}, eDIP_PegLead},
    TKindCase{"NoRowSpacingCountsZero", {{"Emin", "6.1"}, {"C", "7.62"}}, eDIP_PegLead},
    TKindCase{"RowsInsideEmax", {{"Emax", "10"}, {"RowSpacing", "7.62"}}, eDIP_PegLead},
    TKindCase{"BadEminIsAbsent", {{"Emin", "wide"}, {"Emax", "10"}, {"RowSpacing", "7.62"}}, eDIP_PegLead},
    TKindCase{"Nothing", {{"Pitch", "2.54"}}, eDIP_Normal}),
    [](const ::testing::TestParamInfo<TKindCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

}  // namespace

// ---- Nothing of the family is stored ----

namespace test {

TESSALY_BATCH_ONLY_RECORD_CONTRACT(DIP, TFootprintGenerator_DIP, "DIP");

}  // namespace test
}  // namespace tessaly
