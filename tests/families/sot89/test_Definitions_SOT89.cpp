#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/sot89/FootprintGenerator_SOT89.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SOT89StoreTest : public ::testing::Test {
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
// earlier version stored; "C1ref", "C2ref" and "Pref" keep their ending.
TEST_F(SOT89StoreTest, ValueNamesAndWriteOrder) {
    {
        TFootprintGenerator_SOT89 Generator("SOT89", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    EXPECT_EQ(
        Written("SOT89 Package Data"),
        (std::vector<std::string>{
            "Hmin",     "Hmax",  "H1min",  "H1max",  "Lmin",   "Lmax",         "Bmin",       "Bmax", "B1min",
            "B1max",    "Dmin",  "Dmax",   "D1min",  "D1max",  "Emin",         "Emax",       "Amax", "A1min",
            "PinCount", "Pitch", "F",      "P",      "CH",     "CL",           "CB",         "CB1",  "CD1",
            "JTmin",    "JHmin", "JS1min", "JS2min", "JS3min", "DensityLevel", "ReversePins"}));
    const std::vector<std::string> Footprint = Written("SOT89 Footprint Data");
    EXPECT_EQ(std::vector<std::string>(Footprint.begin(), Footprint.begin() + 21),
              (std::vector<std::string>{"PinCount", "Z",    "X1",   "X2",    "X3",    "Y1",   "Y2",
                                        "Y3",       "Y_X2", "Y_X3", "C1ref", "C2ref", "Pref", "CYExcess",
                                        "V1",       "V2",   "R1",   "R2",    "A",     "B",    "MaxHeight"}));
    EXPECT_EQ(Footprint.size(), 35u);
}

// Catches the footprint's lead count read back from the store (a load starts with three leads),
// and the layout's lead count taken from the printed one.
TEST_F(SOT89StoreTest, LeadCountsStartAtThree) {
    TSOT89FootprintDefinition Footprint;
    Footprint.Nref = 5;
    Footprint.Export_ToOptionsManager("SOT89");
    EXPECT_EQ(std::get<int32_t>(Store().Values.at({"SOT89 Footprint Data", "PinCount"})), 5);
    TSOT89PackageDefinition Package;
    Package.Nref = 5;
    Package.Export_ToOptionsManager("SOT89");
    TFootprintGenerator_SOT89 Generator("SOT89", {}, nullptr, false);
    EXPECT_EQ(Generator.FootprintDef()->Nref, 3);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 3);
    EXPECT_EQ(Generator.PackageDef()->Nref, 5);
}

// Catches a start value that differs from the documented first-start package, the negative side
// goal among them.
TEST_F(SOT89StoreTest, EmptyStoreGivesTheDefaultPackage) {
    TFootprintGenerator_SOT89 Generator("SOT89", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    EXPECT_EQ(P.Hmin, 3.94);
    EXPECT_EQ(P.H1max, 2.85);
    EXPECT_EQ(P.Pitch, 1.5);
    EXPECT_EQ(P.JS2min, -0.01);
    EXPECT_FALSE(P.ReversePins);
    EXPECT_EQ(Generator.FootprintDef()->C2ref, 2.7);
    EXPECT_EQ(Generator.FootprintDef()->PadShape, host::eRectangular);
}

}  // namespace

namespace test {

TESSALY_RECORD_STORE_CONTRACT(SOT89, TFootprintGenerator_SOT89, "SOT89");

}  // namespace test
}  // namespace tessaly
