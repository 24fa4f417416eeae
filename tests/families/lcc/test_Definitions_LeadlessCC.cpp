#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/lcc/FootprintGenerator_LeadlessCC.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class LCCStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored.
TEST_F(LCCStoreTest, ValueNamesAndWriteOrder) {
    {
        TFootprintGenerator_LeadlessCC Generator("LCC", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    EXPECT_EQ(
        Written("LCC Package Data"),
        (std::vector<std::string>{
            "Dmin",  "Dmax",  "D1min", "D1max",     "Emin",      "Emax",  "E1min", "E1max",       "E2min",
            "E2max", "D2min", "D2max", "Bmin",      "Bmax",      "Lmin",  "Lmax",  "L1min",       "L1max",
            "Amax",  "A1max", "A2min", "PinCountD", "PinCountE", "Pitch", "F",     "P",           "CD",
            "CE",    "CSD",   "CSE",   "CB",        "JHmin",     "JTmin", "JSmin", "DensityLevel"}));
    const std::vector<std::string> Footprint = Written("LCC Footprint Data");
    EXPECT_EQ(std::vector<std::string>(Footprint.begin(), Footprint.begin() + 24),
              (std::vector<std::string>{"PinCountD", "PinCountE", "Pref", "CE",    "CD",       "ZE",
                                        "ZD",        "GE",        "GD",   "TEref", "TDref",    "X",
                                        "Y",         "Y1ref",     "R1",   "R2",    "D2t",      "E2t",
                                        "V1",        "V2",        "A",    "B",     "CYExcess", "MaxHeight"}));
    ASSERT_EQ(Footprint.size(), 39u);
    EXPECT_EQ(Footprint.back(), "SilkscreenEnabled");
}

// Catches a start value that differs from the documented first-start package (5 + 5 terminals a
// side pair at pitch 1.27 mm, body 8.69 to 9.09 mm), and pin 1 kept by the store.
TEST_F(LCCStoreTest, EmptyStoreGivesTheDefaultPackage) {
    TLeadlessCCFootprintDefinition Footprint;
    Footprint.Pin1 = "S2";
    Footprint.Export_ToOptionsManager("LCC");
    TFootprintGenerator_LeadlessCC Generator("LCC", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    EXPECT_EQ(P.NEref, 5);
    EXPECT_EQ(P.NDref, 5);
    EXPECT_EQ(P.Pitch, 1.27);
    EXPECT_EQ(P.Emin, 8.69);
    EXPECT_EQ(P.Dmax, 9.09);
    EXPECT_EQ(P.A1max, 2.54);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_FALSE(P.ThermalPadExists);
    EXPECT_EQ(Generator.FootprintDef()->Pin1, "C1");
    EXPECT_TRUE(Generator.FootprintDef()->SilkscreenEnabled);
}

}  // namespace

namespace test {

TESSALY_RECORD_STORE_CONTRACT(LeadlessCC, TFootprintGenerator_LeadlessCC, "LCC");

}  // namespace test
}  // namespace tessaly
