#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/sodfl/FootprintGenerator_SODFL.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SODFLStoreTest : public ::testing::Test {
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
TEST_F(SODFLStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_SODFL Generator("SODFL", {}, nullptr, false); }
    EXPECT_EQ(
        Written("SODFL Package Data"),
        (std::vector<std::string>{"Smin",  "Smax",  "Bmin",  "Bmax",  "Lmin", "Lmax", "Emin",        "Emax",
                                  "Dmin",  "Dmax",  "E1min", "E1max", "Amax", "Amin", "F",           "P",
                                  "JTmin", "JHmin", "JSmin", "CE",    "CS",   "CB",   "DensityLevel"}));
    std::vector<std::string> Footprint = {"Z",  "G",  "X",  "Y", "C", "CYExcess", "V1",
                                          "V2", "R1", "R2", "A", "B", "MaxHeight"};
    for (const TFootprintSwitch& Switch : cFootprintSwitches) Footprint.push_back(Switch.Name);
    EXPECT_EQ(Written("SODFL Footprint Data"), Footprint);
}

// Catches a start value that differs from the documented default diode, and "A" and "B" crossed.
TEST_F(SODFLStoreTest, EmptyStoreGivesTheDefaultDiode) {
    TFootprintGenerator_SODFL Generator("SODFL", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.Emin, 5.1);
    EXPECT_EQ(P.Emax, 5.6);
    EXPECT_EQ(P.E1min, 4.05);
    EXPECT_EQ(P.E1max, 4.6);
    EXPECT_EQ(P.Dmin, 3.3);
    EXPECT_EQ(P.Dmax, 3.95);
    EXPECT_EQ(P.Bmin, 1.95);
    EXPECT_EQ(P.Bmax, 2.2);
    EXPECT_EQ(P.Lmin, 0.75);
    EXPECT_EQ(P.Lmax, 1.5);
    EXPECT_EQ(P.Amax, 1.1);
    EXPECT_EQ(P.Amin, 0.9);
    EXPECT_EQ(P.JHmin, 0.34);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_EQ(F.Zmax, 8.2);
    EXPECT_EQ(F.Aref, 3.7);
    EXPECT_EQ(F.Bref, 6.7);
    EXPECT_NEAR(F.MaxHeight(), 1.8L, 1e-12L);
    EXPECT_EQ(F.DensityLevel, "");
    for (const TFootprintSwitch& Switch : cFootprintSwitches) EXPECT_TRUE(F.*Switch.Member) << Switch.Name;
}

// Catches a stored height not rounded up on reading, and values that travel although they must not
// (Given flags, the density letter).
TEST_F(SODFLStoreTest, WhatTheStoreGivesBack) {
    Store().Values[{"SODFL Footprint Data", "MaxHeight"}] = 1.101L;
    TSODFLFootprintDefinition Footprint;
    Footprint.GminGiven = Footprint.YrefGiven = true;
    Footprint.DensityLevel = "M";
    Footprint.Export_ToOptionsManager("Other");
    TSODFLFootprintDefinition Back;
    Back.Import_FromOptionsManager("Other");
    EXPECT_FALSE(Back.GminGiven || Back.YrefGiven);
    EXPECT_EQ(Back.DensityLevel, "");
    TSODFLFootprintDefinition Rounded;
    Rounded.Import_FromOptionsManager("SODFL");
    EXPECT_NEAR(Rounded.MaxHeight(), 1.11L, 1e-12L);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(SODFL, TFootprintGenerator_SODFL, "SODFL");

}  // namespace test
}  // namespace tessaly
