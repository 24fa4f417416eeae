#include <gtest/gtest.h>

#include "families/sip/FootprintGenerator_SIP.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// Catches a record that starts from anything but zero: a batch row must not inherit values.
TEST(SIPRecordsTest, StartFromNothing) {
    TFootprintGenerator_SIP Generator("SIP", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 0);
    EXPECT_FALSE(Generator.PackageDef()->L1maxGiven);
    EXPECT_EQ(Generator.FootprintDef()->StandoffHeight(), 0);
    EXPECT_EQ(Generator.FootprintDef()->MaxHeight(), 0);
    EXPECT_EQ(Generator.GetFrameCount(), 0);
}

}  // namespace

namespace test {

TESSALY_BATCH_ONLY_RECORD_CONTRACT(SIP, TFootprintGenerator_SIP, "SIP");

}  // namespace test
}  // namespace tessaly
