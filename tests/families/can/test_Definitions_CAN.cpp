#include <gtest/gtest.h>

#include "families/can/FootprintGenerator_CAN.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// Catches a record that starts from anything but zero: a batch row must not inherit values.
TEST(CANRecordsTest, StartFromNothing) {
    TFootprintGenerator_CAN Generator("CAN", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 0);
    EXPECT_EQ(Generator.FootprintDef()->PackageType, eCAN_Circle);
    EXPECT_EQ(Generator.FootprintDef()->V1ref, 0);
    EXPECT_EQ(Generator.FootprintDef()->CYExcess, 0);
    EXPECT_EQ(Generator.GetFrameCount(), 0);
}

}  // namespace

namespace test {

TESSALY_BATCH_ONLY_RECORD_CONTRACT(CAN, TFootprintGenerator_CAN, "CAN");

}  // namespace test
}  // namespace tessaly
