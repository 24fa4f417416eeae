#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/sot23/FootprintGenerator_SOT23.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SOT23StoreTest : public ::testing::Test {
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
// earlier version stored; the pin order goes under its three own names.
TEST_F(SOT23StoreTest, ValueNamesAndWriteOrder) {
    {
        TFootprintGenerator_SOT23 Generator("SOT23", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    EXPECT_EQ(Written("SOT23 Package Data"),
              (std::vector<std::string>{"Smin",  "Smax",   "Bmin",       "Bmax",       "Lmin",
                                        "Lmax",  "Emin",   "Emax",       "Dmin",       "Dmax",
                                        "E1min", "E1max",  "Amax",       "A1min",      "PinCount",
                                        "Pitch", "Pitch1", "PinANumber", "PinBNumber", "PinCNumber",
                                        "F",     "P",      "JTmin",      "JHmin",      "JSmin",
                                        "CE",    "CS",     "CB",         "RoundOff",   "DensityLevel"}));
    EXPECT_EQ(Written("SOT23 Footprint Data"),
              (std::vector<std::string>{"PinCount",
                                        "Z",
                                        "G",
                                        "X",
                                        "Y",
                                        "C",
                                        "Pref",
                                        "P1ref",
                                        "CYExcess",
                                        "V1",
                                        "V2",
                                        "R1",
                                        "R2",
                                        "A",
                                        "B",
                                        "MaxHeight",
                                        "CompSubType",
                                        "CalculateAssembly",
                                        "CalculateComponentBody",
                                        "CalculateCompTolerances",
                                        "CalculateHeelSpacings",
                                        "CalculateFootprintValuesFromFillets",
                                        "CalculateDefaultTolerances",
                                        "CalculateSilkscreen",
                                        "CalculateCourtyard",
                                        "CalculateCourtyardExcess",
                                        "CalculateFootprintNameAndDescription",
                                        "CalculateFootprint",
                                        "AssemblyEnabled",
                                        "CourtyardEnabled",
                                        "ComponentBodyEnabled"}));
}

// Catches a start value that differs from the documented 3-lead package and pattern.
TEST_F(SOT23StoreTest, EmptyStoreGivesTheThreeLeadPackage) {
    TFootprintGenerator_SOT23 Generator("SOT23", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.Emin, 2.3);
    EXPECT_EQ(P.Emax, 2.6);
    EXPECT_EQ(P.Dmin, 2.8);
    EXPECT_EQ(P.Dmax, 3.0);
    EXPECT_EQ(P.Pitch, 0.95);
    EXPECT_EQ(P.Pitch1, 1.9);
    EXPECT_EQ(P.RoundOff, 0.05);
    EXPECT_EQ(P.Nref, 3);
    EXPECT_EQ(P.PinNumbers, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(P.JHmin, 0.34);
    EXPECT_EQ(P.CS, 0.37);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_EQ(F.Nref, 3);
    EXPECT_EQ(F.Zmax, 8.2);
    EXPECT_EQ(F.P1ref, 4.6);
    EXPECT_EQ(F.V2ref, 7.2);
    EXPECT_EQ(F.Aref, 3.7);
    EXPECT_EQ(F.Bref, 6.7);
    EXPECT_EQ(F.CompSubType, eSOT23_3Leads);
    EXPECT_NEAR(F.MaxHeight(), 1.8L, 1e-12L);
    EXPECT_FALSE(F.CalculateRoundOff);
    EXPECT_TRUE(F.CourtyardEnabled);
}

// Catches a value that travels through the store although it must not: the round-off switch,
// given and trimmed flags, the density letter (every stored field's round trip is the contract's,
// below).
TEST_F(SOT23StoreTest, RoundOffSwitchFlagsAndTheDensityLetterDoNotTravel) {
    TSOT23FootprintDefinition Footprint;
    Footprint.CalculateRoundOff = Footprint.ZmaxGiven = Footprint.OverlongPadsTrimmed = true;
    Footprint.DensityLevel = "L";
    Footprint.Export_ToOptionsManager("SOT23");
    TSOT23FootprintDefinition FootprintBack;
    FootprintBack.Import_FromOptionsManager("SOT23");
    EXPECT_FALSE(FootprintBack.CalculateRoundOff);
    EXPECT_FALSE(FootprintBack.ZmaxGiven);
    EXPECT_FALSE(FootprintBack.OverlongPadsTrimmed);
    EXPECT_EQ(FootprintBack.DensityLevel, "");
}

// Catches the pin order read into the wrong positions, and an unknown variant or density level
// read back as it is (it would index the layouts or the fillet table out of range).
TEST_F(SOT23StoreTest, ImportRestoresThePinOrderAndBoundsTheIndices) {
    Store().Values[{"SOT23 Package Data", "PinANumber"}] = int32_t{2};
    Store().Values[{"SOT23 Package Data", "PinBNumber"}] = int32_t{1};
    Store().Values[{"SOT23 Package Data", "DensityLevel"}] = int32_t{7};
    Store().Values[{"SOT23 Footprint Data", "CompSubType"}] = int32_t{9};
    TFootprintGenerator_SOT23 Generator("SOT23", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinNumbers, (std::array<int32_t, 3>{2, 1, 3}));
    EXPECT_EQ(Generator.PackageDef()->DensityLevel, 1);
    EXPECT_EQ(Generator.FootprintDef()->CompSubType, eSOT23_3Leads);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(SOT23, TFootprintGenerator_SOT23, "SOT23");

}  // namespace test
}  // namespace tessaly
