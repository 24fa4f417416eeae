#include <gtest/gtest.h>

#include "families/zip/FootprintGenerator_ZIP.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// Catches a record that starts from anything but zero: a batch row must not inherit values.
TEST(ZIPRecordsTest, StartFromNothing) {
    TFootprintGenerator_ZIP Generator("ZIP", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 0);
    EXPECT_EQ(Generator.FootprintDef()->PackageType, eZIP_Odd);
    EXPECT_EQ(Generator.FootprintDef()->C2ref, 0);
    EXPECT_EQ(Generator.GetFrameCount(), 0);
}

}  // namespace

namespace test {

TESSALY_BATCH_ONLY_RECORD_CONTRACT(ZIP, TFootprintGenerator_ZIP, "ZIP");

}  // namespace test
}  // namespace tessaly
