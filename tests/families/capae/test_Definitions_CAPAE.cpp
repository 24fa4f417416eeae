#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/capae/FootprintGenerator_CAPAE.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class CAPAEStoreTest : public ::testing::Test {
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

// Catches a misspelt value name or a changed write order, either of which loses what the wizard
// stored before.
TEST_F(CAPAEStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_CAPAE Generator("CAPAE", {}, nullptr, false); }
    EXPECT_EQ(Written("CAPAE Package Data"),
              (std::vector<std::string>{
                  "Lmin",  "Lmax",  "L1min", "L1max", "Wmin",         "Wmax", "Smin", "Smax",  "Tmin",
                  "Tmax",  "TWmin", "TWmax", "Amax",  "A1min",        "F",    "P",    "JTmin", "JHmin",
                  "JSmin", "CL",    "CS",    "CW",    "DensityLevel", "Dmin", "Dmax"}));
    std::vector<std::string> Footprint = {"Z",  "G",  "X",  "Y", "C", "CYExcess", "V1",
                                          "V2", "R1", "R2", "A", "B", "MaxHeight"};
    for (const TFootprintSwitch& Switch : cFootprintSwitches) Footprint.push_back(Switch.Name);
    EXPECT_EQ(Written("CAPAE Footprint Data"), Footprint);
}

// Catches a start value that differs from the documented default can, the density level above all
// (0 on reading, where a new record holds 1).
TEST_F(CAPAEStoreTest, EmptyStoreGivesTheDefaultCan) {
    TFootprintGenerator_CAPAE Generator("CAPAE", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.Lmin, 4.4);
    EXPECT_EQ(P.Lmax, 4.8);
    EXPECT_EQ(P.L1min, 4.1);
    EXPECT_EQ(P.Wmax, 4.5);
    EXPECT_EQ(P.Tmin, 1.6);
    EXPECT_EQ(P.TWmax, 0.8);
    EXPECT_EQ(P.Amax, 6.3);
    EXPECT_EQ(P.Dmin, 3.5);
    EXPECT_EQ(P.Dmax, 4.5);
    EXPECT_EQ(P.JHmin, -0.06);
    EXPECT_EQ(P.DensityLevel, 0);
    EXPECT_EQ(P.Nref, 2);
    EXPECT_EQ(TCAPAEPackageDefinition().DensityLevel, 1);
    EXPECT_EQ(F.Xmax, 0.6);
    EXPECT_EQ(F.V1ref, 2.5);
    EXPECT_NEAR(F.MaxHeight(), 0.6L, 1e-12L);
    EXPECT_EQ(F.DensityLevel, "");
    for (const TFootprintSwitch& Switch : cFootprintSwitches) EXPECT_TRUE(F.*Switch.Member) << Switch.Name;
}

// Catches a stored height not rounded up on reading, and values that travel although they must not
// (Given flags, the density letter, the lead count).
TEST_F(CAPAEStoreTest, WhatTheStoreGivesBack) {
    Store().Values[{"CAPAE Footprint Data", "MaxHeight"}] = 5.701L;
    TCAPAEFootprintDefinition Footprint;
    Footprint.XmaxGiven = Footprint.CrefGiven = true;
    Footprint.DensityLevel = "L";
    Footprint.Export_ToOptionsManager("Other");
    TCAPAEFootprintDefinition Back;
    Back.Import_FromOptionsManager("Other");
    EXPECT_FALSE(Back.XmaxGiven || Back.CrefGiven);
    EXPECT_EQ(Back.DensityLevel, "");
    TCAPAEFootprintDefinition Rounded;
    Rounded.Import_FromOptionsManager("CAPAE");
    EXPECT_NEAR(Rounded.MaxHeight(), 5.71L, 1e-12L);
    TCAPAEPackageDefinition Package;
    Package.Nref = 5;
    Package.Import_FromOptionsManager("CAPAE");
    EXPECT_EQ(Package.Nref, 5);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(CAPAE, TFootprintGenerator_CAPAE, "CAPAE");

}  // namespace test
}  // namespace tessaly
