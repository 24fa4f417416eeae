/*
 * Checks how the PSON generator stores its options: which value names it writes to each section,
 * in what order, and which package and footprint values it starts from when the store is empty.
 * Before each test of the fixture a fake client becomes the host client, and after it the host
 * client is reset to null. A generator built inside a test therefore writes into the fake options
 * store, whose write log Written filters by section. The contract macro at the end adds the shared
 * record-store tests for this family.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/pson/FootprintGenerator_PSON.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class PSONStoreTest : public ::testing::Test {
protected:
    // The fake has to be the host client before a generator is constructed, because each test
    // builds its generator afterwards and reads what it wrote from this fake's store.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    // The options object, its store and the write log all belong to the fake client held below, so
    // they live as long as the fixture.
    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // Keeps, in log order and with duplicates, each entry that starts with the section name and a
    // slash, and strips that prefix. For example, "PSON Package Data/Bmin" gives "Bmin".
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // The fixture keeps its own shared owner of the fake, so SetUp wraps the same object the tests
    // then inspect.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches SON's heel spacing, lead heights or fillet goals stored for PSON, the periphery out of its
// place, and the fill switch not stored (or not where the section has it).
TEST_F(PSONStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_PSON Generator("PSON", {}, nullptr, false); }
    // The generator in the block above is already destroyed, so the log holds every write from its
    // construction and destruction, in that order.
    EXPECT_EQ(Written("PSON Package Data"), (std::vector<std::string>{"Bmin",
                                                                      "Bmax",
                                                                      "Lmin",
                                                                      "Lmax",
                                                                      "L1min",
                                                                      "L1max",
                                                                      "Emin",
                                                                      "Emax",
                                                                      "Dmin",
                                                                      "Dmax",
                                                                      "E2min",
                                                                      "E2max",
                                                                      "D2min",
                                                                      "D2max",
                                                                      "Amax",
                                                                      "A1min",
                                                                      "PinCount",
                                                                      "Pitch",
                                                                      "F",
                                                                      "P",
                                                                      "Periphery",
                                                                      "CE",
                                                                      "CS",
                                                                      "CB",
                                                                      "DensityLevel",
                                                                      "AbsentPins",
                                                                      "ThermalPadExists"}));
    // This section is checked only by its count of 32 and a few positions, so a change in order
    // elsewhere in it passes unnoticed.
    const std::vector<std::string> Footprint = Written("PSON Footprint Data");
    ASSERT_EQ(Footprint.size(), 32u);
    EXPECT_EQ(Footprint.front(), "PinCount");
    EXPECT_EQ(Footprint[16], "MaxHeight");
    EXPECT_EQ(Footprint[19], "CalculateCompTolerances");
    EXPECT_EQ(Footprint[20], "CalculateFill");
    EXPECT_EQ(Footprint[21], "CalculateHeelSpacings");
    EXPECT_EQ(Footprint.back(), "ComponentBodyEnabled");
}

// Catches a start value that differs from the documented defaults (ten pins at 0.5, where SON has
// sixteen at 1.27).
TEST_F(PSONStoreTest, EmptyStoreGivesTheDefaultPackage) {
    // No calculation runs before these reads, so every value is exactly what construction from an
    // empty store gives.
    TFootprintGenerator_PSON Generator("PSON", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.PinCount, 10);
    EXPECT_DOUBLE_EQ(P.Pitch, 0.5);
    EXPECT_DOUBLE_EQ(P.L1max, 0.15);
    EXPECT_DOUBLE_EQ(P.Emax, 2.6);
    EXPECT_EQ(P.Periphery, 0);
    EXPECT_EQ(F.PinCount, 10);
    EXPECT_DOUBLE_EQ(F.Pref, 0.5);
    EXPECT_TRUE(F.CalculateFill);
    EXPECT_EQ(F.PadShape, host::eRectangular);
    EXPECT_EQ(Generator.Footprint(), "PSON127P600-8N");
}

}  // namespace

namespace test {
// Instantiates the shared record-store contract tests for this generator under the "PSON" name.
TESSALY_RECORD_STORE_CONTRACT(PSON, TFootprintGenerator_PSON, "PSON");
}  // namespace test

}  // namespace tessaly
