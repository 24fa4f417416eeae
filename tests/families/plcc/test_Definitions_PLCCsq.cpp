#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/plcc/FootprintGenerator_PLCCsq.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class PLCCStoreTest : public ::testing::Test {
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
TEST_F(PLCCStoreTest, ValueNamesAndWriteOrder) {
    {
        TFootprintGenerator_PLCCsq Generator("PLCC", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    EXPECT_EQ(
        Written("PLCC Package Data"),
        (std::vector<std::string>{
            "SDmin", "SDmax", "SEmin", "SEmax", "Bmin",      "Bmax",      "Lmin",  "Lmax",  "Dmin",
            "Dmax",  "Emin",  "Emax",  "D1min", "D1max",     "E1min",     "E1max", "D2min", "D2max",
            "E2min", "E2max", "Amax",  "A1min", "PinCountD", "PinCountE", "Pitch", "F",     "P",
            "JTmin", "JHmin", "JSmin", "CD",    "CE",        "CSE",       "CSD",   "CB",    "DensityLevel"}));
    const std::vector<std::string> Footprint = Written("PLCC Footprint Data");
    EXPECT_EQ(
        std::vector<std::string>(Footprint.begin(), Footprint.begin() + 19),
        (std::vector<std::string>{"PinCountE", "PinCountD", "ZE", "ZD", "GE", "GD", "X", "Y", "CE", "CD",
                                  "Pref", "CYExcess", "V1", "V2", "R1", "R2", "A", "B", "MaxHeight"}));
    ASSERT_EQ(Footprint.size(), 34u);
    EXPECT_EQ(Footprint[32], "ComponentBodyEnabled");
    EXPECT_EQ(Footprint[33], "CalculateUsingIPCFormula");
}

// Catches the E side of the square package not defaulting to its D side: an empty store gives E
// the D defaults, a store with only D gives E the stored D, and a stored E stands.
TEST_F(PLCCStoreTest, EDefaultsToTheStoredD) {
    {
        TPLCCPackageDefinition P;
        P.Import_FromOptionsManager("PLCC");
        EXPECT_EQ(P.Emin, 9.78);
        EXPECT_EQ(P.Emax, 10.03);
        EXPECT_EQ(P.E1max, 9.04);
        EXPECT_EQ(P.E2min, 7.87);
        EXPECT_EQ(P.NEref, 5);
        EXPECT_EQ(P.DensityLevel, 1);
    }
    Store().Values[{"PLCC Package Data", "Dmin"}] = 12.3L;
    Store().Values[{"PLCC Package Data", "Dmax"}] = 12.6L;
    Store().Values[{"PLCC Package Data", "E1min"}] = 11.0L;
    TPLCCPackageDefinition P;
    P.Import_FromOptionsManager("PLCC");
    EXPECT_EQ(P.Emin, 12.3);
    EXPECT_EQ(P.Emax, 12.6);
    EXPECT_EQ(P.E1min, 11.0);
    EXPECT_EQ(P.E1max, 9.04);
}

// Catches Pin1 kept by the store: a fresh footprint record has pin 1 at the centre of the top side.
TEST_F(PLCCStoreTest, PinOneStartsAtTheCentre) {
    TPLCCFootprintDefinition Footprint;
    Footprint.Pin1 = "S";
    Footprint.Export_ToOptionsManager("PLCC");
    TFootprintGenerator_PLCCsq Generator("PLCC", {}, nullptr, false);
    EXPECT_EQ(Generator.FootprintDef()->Pin1, "C");
    EXPECT_TRUE(Generator.ValidatePin1Location());  // 5 leads on the top side: a centre pad
}

}  // namespace

namespace test {

TESSALY_RECORD_STORE_CONTRACT(PLCCsq, TFootprintGenerator_PLCCsq, "PLCC");

}  // namespace test
}  // namespace tessaly
