#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/host/HostUtil.h"
#include "families/bga/FootprintGenerator_BGA.h"
#include "families/lga/FootprintGenerator_LGA.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class LGAStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches LGA values stored under the BGA's sections (a wizard run of one family changing the
// other's start), and the periphery or its switch travelling through the store.
TEST_F(LGAStoreTest, StoredValuesStayWithTheirFamily) {
    {
        TFootprintGenerator_LGA Generator("LGA", {}, nullptr, false);
        Generator.PackageDef()->Rows = 12;
        Generator.PackageDef()->Periphery = 0.1L;
        Generator.FootprintDef()->CalculatePeriphery = false;
        Generator.FootprintDef()->Xref = 0.7L;
    }
    EXPECT_EQ(Store().Values.count({"LGA Package Data", "Rows"}), 1u);
    EXPECT_EQ(Store().Values.count({"BGA Package Data", "Rows"}), 0u);
    EXPECT_EQ(Store().Values.count({"LGA Package Data", "Periphery"}), 0u);

    TFootprintGenerator_BGA Ball("BGA", {}, nullptr, false);
    EXPECT_EQ(Ball.PackageDef()->Rows, 9);
    Ball.SetSaveValues(false);
    TFootprintGenerator_LGA Land("LGA", {}, nullptr, false);
    EXPECT_EQ(Land.PackageDef()->Rows, 12);
    EXPECT_EQ(Land.FootprintDef()->Xref, 0.7);
    EXPECT_EQ(Land.PackageDef()->Periphery, 0);
    EXPECT_TRUE(Land.FootprintDef()->CalculatePeriphery);
}

// Catches an LGA record that starts apart from the BGA's in a field they share.
TEST(LGADefinitionsTest, NewRecordsEqualTheBGAsInEveryCommonField) {
    const TLGAPackageDefinition Land;
    const TBGAPackageDefinition Ball;
    for (const auto& Field : TBGAPackageDefinition::StoredFields().Fields())
        EXPECT_EQ(Field.Get(Land), Field.Get(Ball)) << Field.Name();
    EXPECT_EQ(Land.Periphery, 0);
    const TLGAFootprintDefinition LandPattern;
    const TBGAFootprintDefinition BallPattern;
    for (const auto& Field : TBGAFootprintDefinition::StoredFields().Fields())
        EXPECT_EQ(Field.Get(LandPattern), Field.Get(BallPattern)) << Field.Name();
    EXPECT_TRUE(LandPattern.CalculatePeriphery);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(LGA, TFootprintGenerator_LGA, "LGA");

}  // namespace test
}  // namespace tessaly
