#include <gtest/gtest.h>

#include "families/fm/FootprintGenerator_FM.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// Catches a record that starts from anything but zero: a batch row must not inherit values.
TEST(FMRecordsTest, StartFromNothing) {
    TFootprintGenerator_FM Generator("FM", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 0);
    EXPECT_FALSE(Generator.PackageDef()->L1maxGiven);
    EXPECT_EQ(Generator.FootprintDef()->PackageType, eFlangeMount);
    EXPECT_EQ(Generator.FootprintDef()->Orientation, eVertical);
    EXPECT_EQ(Generator.FootprintDef()->MaxHeight(), 0);
    EXPECT_EQ(Generator.GetFrameCount(), 0);
}

}  // namespace

namespace test {

TESSALY_BATCH_ONLY_RECORD_CONTRACT(FM, TFootprintGenerator_FM, "FM");

}  // namespace test
}  // namespace tessaly
